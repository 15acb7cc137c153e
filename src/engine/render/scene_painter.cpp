#include "engine/render/scene_painter.h"

#include <algorithm>
#include <array>
#include <bit>
#include <span>

#include "engine/render/camera.h"
#include "engine/render/painter.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/texture_cache.h"
#include "engine/scene/scene_tree.h"
#include "engine/ui/canvas.h"

namespace tarnholt {
namespace {

constexpr int LAST_ORDER = std::numeric_limits<int>::max();
/// A rehearsal also prepares what lies this many views' widths to either side, where the camera may be when the world
/// is seen.
constexpr float REHEARSED_VIEWS = 3;

// A big battle's objects outgrow the processor's caches, and waiting for them would take most of its frame. So they
// are asked for a few turns before they are needed.
constexpr size_t LOOK_AHEAD = 8;

/// A world of fewer renderers is drawn on one thread, as the others would take about as long to wake as to help.
constexpr size_t DRAWN_IN_PARTS_FROM = 2048;
/// Enough parts of a big battle's frame that threads that finish early find more to do.
constexpr size_t RENDERERS_A_PART = 256;
/// The children of an object that has this many that draw, such as the units of a battle, are looked through in
/// parts at once.
constexpr size_t GATHERED_IN_PARTS_FROM = 1024;
/// As many parts for each thread.
constexpr size_t GATHERED_PARTS_A_PLACE = 4;

constexpr uint32_t SIGN_BIT = 0x80000000;
constexpr int RANK_BYTES = 8;
constexpr size_t BYTE_VALUES = 256;

template <typename T>
void Prefetch(const T* object, size_t bytes = sizeof(T)) {
    for (size_t offset = 0; offset < bytes; offset += CACHE_LINE) {
        __builtin_prefetch(reinterpret_cast<const char*>(object) + offset);
    }
}

void PrefetchParts(const GameObject& object) {
    for (const Renderer* renderer : object.Renderers()) Prefetch(renderer);
    if (object.DrawnChildren().size() > LOOK_AHEAD) return;
    for (const GameObject* child : object.DrawnChildren()) Prefetch(child);
}

/// Rises with the number, with -0 and 0 the same.
uint32_t OrderedBits(float number) {
    const auto bits = std::bit_cast<uint32_t>(number + 0.f);
    return bits & SIGN_BIT ? ~bits : bits | SIGN_BIT;
}

uint64_t RankOf(int order, float nearness) {
    return uint64_t{std::bit_cast<uint32_t>(order) ^ SIGN_BIT} << 32 | OrderedBits(nearness);
}

DrawState StateOf(const GameObject& object, const DrawState& parent) {
    return {parent.toScreen * object.LocalToParent(), parent.alpha * object.alpha};
}

}  // namespace

/// The lists of a frame's parts, kept from frame to frame so that they keep their room.
struct ScenePainter::Parts {
    struct Part {
        DrawList list;
        /// Whether it must be drawn again on the frame's own thread.
        bool redrawn = false;
    };
    std::vector<Part> parts;
    /// For each of the pool's places.
    std::vector<FoundPictures> found;
    std::vector<Gathered> gathered;
    /// Parts drawn, in a row, and not yet added.
    std::vector<const DrawList*> finished;
};

ScenePainter::ScenePainter(WorkerPool* pool) : _pool(pool), _parts(pool ? std::make_unique<Parts>() : nullptr) {}
ScenePainter::~ScenePainter() = default;

void ScenePainter::PaintScreen(Painter& painter) {
    _Gather(painter, Camera::main.Get());
    for (const Canvas* canvas : _canvases) {
        _PaintWorldUpTo(painter, canvas->sortingOrder);
        painter.SetDensity(Canvas::PixelsPerUnit());
        _PaintInTreeOrder(painter, canvas->Object(), {Canvas::ToScreen()});
    }
    _PaintWorldUpTo(painter, LAST_ORDER);
}

void ScenePainter::PaintWorld(Painter& painter, const Camera& camera) {
    _Gather(painter, &camera);
    _PaintWorldUpTo(painter, LAST_ORDER);
}

void ScenePainter::_Gather(Painter& painter, const Camera* camera) {
    _canvases = Canvas::All();
    _gathered.items.clear();
    _gathered.order.clear();
    _painted = 0;
    _rehearsing = false;
    if (!camera) return;

    painter.SetBackground(camera->background);
    const Affine toScreen = camera->WorldToScreen();
    _pixelsPerUnit = toScreen.x.x;
    _viewWidth = static_cast<float>(painter.Size().x);
    _rehearsing = camera->covered;
    _Gather(SceneTree::instance->Root(), {toScreen}, 0, _gathered, false);
    _SortByRank();
}

// A stable radix sort, a byte at a time from the lowest, which leaves renderers of the same rank in the order of the
// tree. Bytes that all keys share, such as those of the few sorting orders, take no pass.
void ScenePainter::_SortByRank() {
    std::array<std::array<uint32_t, BYTE_VALUES>, RANK_BYTES> counts{};
    for (const SortKey& key : _gathered.order) {
        for (int byte = 0; byte < RANK_BYTES; ++byte) ++counts[byte][key.rank >> (8 * byte) & 0xff];
    }
    _sorted.resize(_gathered.order.size());
    for (int byte = 0; byte < RANK_BYTES; ++byte) {
        auto& count = counts[byte];
        if (std::ranges::find(count, _gathered.order.size()) != count.end()) continue;
        uint32_t start = 0;
        for (uint32_t& places : count) start += std::exchange(places, start);
        for (const SortKey& key : _gathered.order) _sorted[count[key.rank >> (8 * byte) & 0xff]++] = key;
        _gathered.order.swap(_sorted);
    }
}

void ScenePainter::_Gather(const GameObject& object, const DrawState& parentState, float parentZ, Gathered& into,
                           bool inPart) {
    const auto isThis = [&](const Canvas* canvas) { return &canvas->Object() == &object; };
    if (object.alpha <= 0 || (object.size.x > 0 && std::any_of(_canvases.begin(), _canvases.end(), isThis))) return;

    const DrawState state = StateOf(object, parentState);
    const float z = parentZ + object.position.z;
    const float pixelsOutside = std::max(-state.toScreen.origin.x, state.toScreen.origin.x - _viewWidth);
    for (Renderer* renderer : object.Renderers()) {
        const float reach = renderer->reach * _pixelsPerUnit + (_rehearsing ? REHEARSED_VIEWS * _viewWidth : 0);
        if (!renderer->IsRunning() || pixelsOutside > reach) continue;
        into.order.push_back(
            {RankOf(renderer->sortingOrder, -z), static_cast<uint32_t>(into.items.size()), renderer->sortingOrder});
        into.items.push_back({renderer, state});
    }
    const auto& children = object.DrawnChildren();
    if (!inPart && children.size() >= GATHERED_IN_PARTS_FROM && _pool) {
        _GatherInParts({children.begin(), children.end()}, state, z);
    } else {
        _GatherChildren({children.begin(), children.end()}, state, z, into, inPart);
    }
}

void ScenePainter::_GatherChildren(std::span<GameObject* const> children, const DrawState& state, float z,
                                   Gathered& into, bool inPart) {
    for (size_t i = 0; i < children.size(); ++i) {
        if (i + 2 * LOOK_AHEAD < children.size()) Prefetch(children[i + 2 * LOOK_AHEAD]);
        if (i + LOOK_AHEAD < children.size()) PrefetchParts(*children[i + LOOK_AHEAD]);
        _Gather(*children[i], state, z, into, inPart);
    }
}

// The walk reads only what the frame does not change. Each part's renderers come in the order of the tree, and so do
// the parts.
void ScenePainter::_GatherInParts(std::span<GameObject* const> children, const DrawState& state, float z) {
    WorkerPool& pool = *_pool;
    const size_t partSize = std::max<size_t>(1, children.size() / (GATHERED_PARTS_A_PLACE * pool.Places()));
    const size_t count = (children.size() + partSize - 1) / partSize;
    if (_parts->gathered.size() < count) _parts->gathered.resize(count);

    pool.ForEach(count, [&](size_t number, size_t) {
        Gathered& part = _parts->gathered[number];
        part.items.clear();
        part.order.clear();
        const size_t from = number * partSize;
        _GatherChildren(children.subspan(from, std::min(partSize, children.size() - from)), state, z, part, true);
    });
    for (size_t number = 0; number < count; ++number) {
        const Gathered& part = _parts->gathered[number];
        const auto first = static_cast<uint32_t>(_gathered.items.size());
        _gathered.items.insert(_gathered.items.end(), part.items.begin(), part.items.end());
        for (SortKey key : part.order) {
            key.item += first;
            _gathered.order.push_back(key);
        }
    }
}

void ScenePainter::_PaintWorldUpTo(Painter& painter, int order) {
    painter.SetDensity(_pixelsPerUnit / SpriteRenderer::SCENERY_UNITS);
    const Rect clip = painter.Clip();
    painter.SetRehearsing(_rehearsing);
    if (_rehearsing) painter.SetClip(clip.Grown({REHEARSED_VIEWS * _viewWidth, 0}));
    const size_t first = _painted;
    while (_painted < _gathered.order.size() && _gathered.order[_painted].order <= order) ++_painted;
    if (!_rehearsing && _painted - first >= DRAWN_IN_PARTS_FROM && _pool) {
        _PaintInParts(painter, first, _painted);
    } else {
        _Paint(painter, first, _painted);
    }
    painter.SetRehearsing(false);
    painter.SetClip(clip);
}

void ScenePainter::_Paint(Painter& painter, size_t first, size_t end) {
    for (size_t place = first; place < end; ++place) {
        if (place + LOOK_AHEAD < end) {
            Prefetch(_gathered.items[_gathered.order[place + LOOK_AHEAD].item].renderer, 2 * sizeof(Renderer));
        }
        const Item& item = _gathered.items[_gathered.order[place].item];
        item.renderer->Draw(painter, item.state);
    }
}

// Each part is drawn into a list of its own, and the lists are added in their order: the frame is the same to the
// byte as one drawn on one thread. A part that holds a renderer that cannot draw beside others, or that needs a picture
// that is not at hand, is drawn again here once the others are done, where it can have the picture made.
void ScenePainter::_PaintInParts(Painter& painter, size_t first, size_t end) {
    WorkerPool& pool = *_pool;
    const size_t count = (end - first + RENDERERS_A_PART - 1) / RENDERERS_A_PART;
    if (_parts->parts.size() < count) _parts->parts.resize(count);
    if (_parts->found.size() < pool.Places()) _parts->found.resize(pool.Places());
    for (FoundPictures& found : _parts->found) found.Forget();

    const auto rangeOf = [&](size_t part) {
        const size_t from = first + part * RENDERERS_A_PART;
        return std::pair{from, std::min(end, from + RENDERERS_A_PART)};
    };
    pool.ForEach(count, [&](size_t number, size_t place) {
        Parts::Part& part = _parts->parts[number];
        part.list.vertices.clear();
        part.list.indices.clear();
        part.list.batches.clear();
        Painter partPainter = painter.Part(part.list, _parts->found[place]);
        const auto [from, to] = rangeOf(number);
        part.redrawn = false;
        for (size_t index = from; index < to && !part.redrawn; ++index) {
            const Item& item = _gathered.items[_gathered.order[index].item];
            part.redrawn = !item.renderer->DrawsOnAnyThread();
            if (part.redrawn) break;
            item.renderer->Draw(partPainter, item.state);
            part.redrawn = partPainter.Missed();
        }
        partPainter.Finish();
    });
    std::vector<const DrawList*>& finished = _parts->finished;
    for (size_t number = 0; number <= count; ++number) {
        if (number < count && !_parts->parts[number].redrawn) {
            finished.push_back(&_parts->parts[number].list);
            continue;
        }
        painter.Append(finished, &pool);
        finished.clear();
        if (number == count) break;
        const auto [from, to] = rangeOf(number);
        _Paint(painter, from, to);
    }
}

void ScenePainter::_PaintInTreeOrder(Painter& painter, const GameObject& object, const DrawState& parentState) {
    if (!object.IsActiveSelf() || object.alpha <= 0) return;
    const DrawState state = StateOf(object, parentState);
    for (Renderer* renderer : object.Renderers()) {
        if (renderer->IsRunning()) renderer->Draw(painter, state);
    }

    const Rect outerClip = painter.Clip();
    if (object.clipsChildren) painter.SetClip(outerClip.Intersection(state.toScreen.Apply(object.LocalRect())));
    if (!painter.Clip().IsEmpty()) {
        for (const auto& child : object.Children()) _PaintInTreeOrder(painter, *child, state);
    }
    painter.SetClip(outerClip);
}

}  // namespace tarnholt
