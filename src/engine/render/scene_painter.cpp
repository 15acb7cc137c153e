#include "engine/render/scene_painter.h"

#include <algorithm>
#include <array>
#include <bit>
#include <limits>
#include <span>

#include "engine/base/prefetch.h"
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

/// A world of fewer renderers is gathered, sorted and drawn on one thread, as the others would take about as long to
/// wake as to help.
constexpr size_t DRAWN_IN_PARTS_FROM = 2048;
/// Enough parts of a big battle's frame that threads that finish early find more to do.
constexpr size_t RENDERERS_A_PART = 128;
constexpr size_t GATHERED_PARTS_A_PLACE = 8;
/// The draw order of a big frame is sorted in this many parts for each place, of about the same size by the ranks
/// taken from it for each.
constexpr size_t SORTED_PARTS_A_PLACE = 2;
constexpr size_t SAMPLES_A_PART = 8;
/// An object with more children that draw is divided by their number without reading them.
constexpr size_t CHILDREN_READ_MOST = 32;

constexpr uint32_t SIGN_BIT = 0x80000000;
constexpr size_t BYTE_VALUES = 256;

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
    /// Parts drawn, in a row, and not yet added.
    std::vector<const DrawList*> finished;
};

int ScenePainter::SortKey::Order() const { return std::bit_cast<int>(static_cast<uint32_t>(rank >> 32) ^ SIGN_BIT); }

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
    _order.clear();
    _gatheredParts = 0;
    _painted = 0;
    _rehearsing = false;
    _inParts = false;
    if (!camera) return;

    painter.SetBackground(camera->background);
    const Affine toScreen = camera->WorldToScreen();
    _pixelsPerUnit = toScreen.x.x;
    _viewWidth = static_cast<float>(painter.Size().x);
    _rehearsing = camera->covered;
    const GameObject& root = SceneTree::instance->Root();
    _inParts = _pool && root.DrawnBelow() >= DRAWN_IN_PARTS_FROM;
    if (_inParts) {
        _GatherInParts(root, {toScreen});
    } else {
        if (_gathered.empty()) _gathered.emplace_back();
        Gathered& all = _gathered.front();
        all.items.clear();
        all.order.clear();
        _Gather(root, {toScreen}, 0, all);
        _gatheredParts = 1;
    }
    _SortByRank();
}

bool ScenePainter::_IsSkipped(const GameObject& object) const {
    const auto isThis = [&](const Canvas* canvas) { return &canvas->Object() == &object; };
    return object.alpha <= 0 || (object.size.x > 0 && std::any_of(_canvases.begin(), _canvases.end(), isThis));
}

void ScenePainter::_Gather(const GameObject& object, const DrawState& parentState, float parentZ, Gathered& into,
                           bool ownOnly) {
    if (_IsSkipped(object)) return;

    const DrawState state = StateOf(object, parentState);
    const float z = parentZ + object.position.z;
    const float pixelsOutside = std::max(-state.toScreen.origin.x, state.toScreen.origin.x - _viewWidth);
    const auto part = static_cast<uint32_t>(&into - _gathered.data());
    for (Renderer* renderer : object.Renderers()) {
        const float reach = renderer->reach * _pixelsPerUnit + (_rehearsing ? REHEARSED_VIEWS * _viewWidth : 0);
        if (!renderer->IsRunning() || pixelsOutside > reach) continue;
        into.order.push_back({RankOf(renderer->sortingOrder, -z), part, static_cast<uint32_t>(into.items.size())});
        into.items.push_back({renderer, state});
    }
    if (!ownOnly) _GatherChildren({object.DrawnChildren().begin(), object.DrawnChildren().end()}, state, z, into);
}

void ScenePainter::_GatherChildren(std::span<GameObject* const> children, const DrawState& state, float z,
                                   Gathered& into) {
    for (size_t i = 0; i < children.size(); ++i) {
        if (i + 2 * LOOK_AHEAD < children.size()) Prefetch(children[i + 2 * LOOK_AHEAD]);
        if (i + LOOK_AHEAD < children.size()) PrefetchParts(*children[i + LOOK_AHEAD]);
        _Gather(*children[i], state, z, into);
    }
}

// Reads only the objects of the tree's first few levels: the many children of an object such as a battle's units are
// divided by their number, as they are about alike.
void ScenePainter::_Split(const GameObject& object, const DrawState& parentState, float parentZ, uint32_t share) {
    if (_IsSkipped(object)) return;
    if (object.DrawnBelow() <= share) {
        _branches.push_back({&object, {}, parentState, parentZ, object.DrawnBelow(), false});
        return;
    }
    _branches.push_back({&object, {}, parentState, parentZ, static_cast<uint32_t>(object.Renderers().size()), true});

    const DrawState state = StateOf(object, parentState);
    const float z = parentZ + object.position.z;
    const std::span<GameObject* const> children(object.DrawnChildren().begin(), object.DrawnChildren().end());
    if (children.size() <= CHILDREN_READ_MOST) {
        for (const GameObject* child : children) _Split(*child, state, z, share);
        return;
    }
    const uint32_t each = std::max<uint32_t>(1, object.DrawnBelow() / children.size());
    const size_t size = std::max<size_t>(1, share / each);
    for (size_t first = 0; first < children.size(); first += size) {
        const auto piece = children.subspan(first, std::min(size, children.size() - first));
        _branches.push_back({nullptr, piece, state, z, static_cast<uint32_t>(piece.size()) * each, false});
    }
}

// The tree is divided into branches, and runs of them are walked at once, each into a list of its own. Each list's
// renderers come in the order of the tree, and so do the lists. The walk reads only what the frame does not change.
void ScenePainter::_GatherInParts(const GameObject& root, const DrawState& state) {
    const size_t parts = GATHERED_PARTS_A_PLACE * _pool->Places();
    const uint32_t share = std::max<uint32_t>(1, root.DrawnBelow() / parts);
    _branches.clear();
    _Split(root, state, 0, share);

    // Runs of branches of about a share of the renderers each.
    _runs.assign(1, 0);
    uint32_t run = 0;
    for (size_t branch = 0; branch < _branches.size(); ++branch) {
        run += _branches[branch].renderers;
        if (run >= share) {
            _runs.push_back(branch + 1);
            run = 0;
        }
    }
    if (_runs.back() != _branches.size()) _runs.push_back(_branches.size());
    _gatheredParts = _runs.size() - 1;
    if (_gathered.size() < _gatheredParts) _gathered.resize(_gatheredParts);

    _Each(_gatheredParts, [&](size_t number, size_t) {
        Gathered& part = _gathered[number];
        part.items.clear();
        part.order.clear();
        for (size_t branch = _runs[number]; branch < _runs[number + 1]; ++branch) {
            const Branch& piece = _branches[branch];
            if (piece.object) {
                _Gather(*piece.object, piece.state, piece.z, part, piece.ownOnly);
            } else {
                _GatherChildren(piece.children, piece.state, piece.z, part);
            }
        }
    });
}

void ScenePainter::_Each(size_t count, const WorkerPool::Task& task) {
    WorkerPool::ForEach(_inParts ? _pool : nullptr, count, task);
}

// A stable radix sort, a byte at a time from the lowest, which leaves renderers of the same rank in the order of the
// tree. Bytes that all keys share, such as those of the few sorting orders, take no pass.
void ScenePainter::_SortByRank() {
    if (_inParts) {
        _SortInParts();
        return;
    }
    _order.swap(_gathered.front().order);
    std::array<std::array<uint32_t, BYTE_VALUES>, sizeof(uint64_t)> counts{};
    for (const SortKey& key : _order) {
        for (size_t byte = 0; byte < counts.size(); ++byte) ++counts[byte][key.rank >> (8 * byte) & 0xff];
    }
    _sorted.resize(_order.size());
    for (size_t byte = 0; byte < counts.size(); ++byte) {
        auto& count = counts[byte];
        if (std::ranges::find(count, _order.size()) != count.end()) continue;
        uint32_t start = 0;
        for (uint32_t& places : count) start += std::exchange(places, start);
        for (const SortKey& key : _order) _sorted[count[key.rank >> (8 * byte) & 0xff]++] = key;
        _order.swap(_sorted);
    }
}

// The keys are divided by rank into a few parts for each place, at ranks taken from a sample of them, and each part is
// then sorted on its own. Each of the walk's parts moves its keys into place on a thread of its own, after those of
// lower ranks and those of the same part of the sort from the walk's parts before it; so renderers of the same rank
// keep the order of the tree.
void ScenePainter::_SortInParts() {
    const std::span parts(_gathered.data(), _gatheredParts);
    _order.clear();
    if (parts.empty()) return;
    size_t total = 0;
    for (const Gathered& part : parts) total += part.order.size();
    std::vector<uint64_t>& samples = _sorting.samples;
    samples.clear();
    const size_t divisions = SORTED_PARTS_A_PLACE * _pool->Places();
    const size_t every = std::max<size_t>(1, total / (SAMPLES_A_PART * divisions));
    size_t skipped = 0;
    for (const Gathered& part : parts) {
        for (size_t key = (every - skipped % every) % every; key < part.order.size(); key += every) {
            samples.push_back(part.order[key].rank);
        }
        skipped += part.order.size();
    }
    std::ranges::sort(samples);
    // A part of the sort holds the ranks from its bound up to that of the next.
    std::vector<uint64_t>& bounds = _sorting.bounds;
    bounds.clear();
    for (size_t part = 1; part < divisions && !samples.empty(); ++part) {
        const uint64_t bound = samples[part * samples.size() / divisions];
        if (bounds.empty() || bound > bounds.back()) bounds.push_back(bound);
    }
    const size_t sortedParts = bounds.size() + 1;
    const auto partOf = [&](uint64_t rank) {
        return static_cast<size_t>(std::ranges::upper_bound(bounds, rank) - bounds.begin());
    };

    _Each(parts.size(), [&](size_t number, size_t) {
        Gathered& part = parts[number];
        part.inPart.assign(sortedParts, 0);
        for (const SortKey& key : part.order) ++part.inPart[partOf(key.rank)];
    });
    std::vector<uint32_t>& firsts = _sorting.firsts;
    firsts.assign(sortedParts + 1, 0);
    uint32_t start = 0;
    for (size_t sorted = 0; sorted < sortedParts; ++sorted) {
        firsts[sorted] = start;
        for (Gathered& part : parts) start += std::exchange(part.inPart[sorted], start);
    }
    firsts[sortedParts] = start;

    _order.resize(total);
    _Each(parts.size(), [&](size_t number, size_t) {
        Gathered& part = parts[number];
        for (const SortKey& key : part.order) _order[part.inPart[partOf(key.rank)]++] = key;
    });
    _Each(sortedParts, [&](size_t sorted, size_t) {
        std::stable_sort(_order.begin() + firsts[sorted], _order.begin() + firsts[sorted + 1],
                         [](const SortKey& a, const SortKey& b) { return a.rank < b.rank; });
    });
}

void ScenePainter::_PaintWorldUpTo(Painter& painter, int order) {
    painter.SetDensity(_pixelsPerUnit / SpriteRenderer::SCENERY_UNITS);
    const Rect clip = painter.Clip();
    painter.SetRehearsing(_rehearsing);
    if (_rehearsing) painter.SetClip(clip.Grown({REHEARSED_VIEWS * _viewWidth, 0}));
    const size_t first = _painted;
    while (_painted < _order.size() && _order[_painted].Order() <= order) ++_painted;
    if (!_rehearsing && _painted - first >= DRAWN_IN_PARTS_FROM && _pool) {
        _PaintInParts(painter, first, _painted);
    } else {
        _Paint(painter, first, _painted);
    }
    painter.SetRehearsing(false);
    painter.SetClip(clip);
}

// Renderers come in the draw order, not in that of the memory: each, and its place in the list, is asked for a few
// turns before it draws.
void ScenePainter::_AskAhead(size_t place, size_t end) const {
    if (place + 2 * LOOK_AHEAD < end) Prefetch(&_ItemOf(_order[place + 2 * LOOK_AHEAD]));
    if (place + LOOK_AHEAD < end) Prefetch(_ItemOf(_order[place + LOOK_AHEAD]).renderer, 2 * sizeof(Renderer));
}

void ScenePainter::_Paint(Painter& painter, size_t first, size_t end) {
    for (size_t place = first; place < end; ++place) {
        _AskAhead(place, end);
        const Item& item = _ItemOf(_order[place]);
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
            _AskAhead(index, to);
            const Item& item = _ItemOf(_order[index]);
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
