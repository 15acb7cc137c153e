#include "engine/render/scene_painter.h"

#include <algorithm>
#include <array>
#include <bit>

#include "engine/render/camera.h"
#include "engine/render/painter.h"
#include "engine/render/sprite_renderer.h"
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
    _items.clear();
    _order.clear();
    _painted = 0;
    _rehearsing = false;
    if (!camera) return;

    painter.SetBackground(camera->background);
    const Affine toScreen = camera->WorldToScreen();
    _pixelsPerUnit = toScreen.x.x;
    _viewWidth = static_cast<float>(painter.Size().x);
    _rehearsing = camera->covered;
    _Gather(SceneTree::instance->Root(), {toScreen}, 0);
    _SortByRank();
}

// A stable radix sort, a byte at a time from the lowest, which leaves renderers of the same rank in the order of the
// tree. Bytes that all keys share, such as those of the few sorting orders, take no pass.
void ScenePainter::_SortByRank() {
    std::array<std::array<uint32_t, BYTE_VALUES>, RANK_BYTES> counts{};
    for (const SortKey& key : _order) {
        for (int byte = 0; byte < RANK_BYTES; ++byte) ++counts[byte][key.rank >> (8 * byte) & 0xff];
    }
    _sorted.resize(_order.size());
    for (int byte = 0; byte < RANK_BYTES; ++byte) {
        auto& count = counts[byte];
        if (std::ranges::find(count, _order.size()) != count.end()) continue;
        uint32_t start = 0;
        for (uint32_t& places : count) start += std::exchange(places, start);
        for (const SortKey& key : _order) _sorted[count[key.rank >> (8 * byte) & 0xff]++] = key;
        _order.swap(_sorted);
    }
}

void ScenePainter::_Gather(const GameObject& object, const DrawState& parentState, float parentZ) {
    const auto isThis = [&](const Canvas* canvas) { return &canvas->Object() == &object; };
    if (object.alpha <= 0 || (object.size.x > 0 && std::any_of(_canvases.begin(), _canvases.end(), isThis))) return;

    const DrawState state = StateOf(object, parentState);
    const float z = parentZ + object.position.z;
    const float pixelsOutside = std::max(-state.toScreen.origin.x, state.toScreen.origin.x - _viewWidth);
    for (Renderer* renderer : object.Renderers()) {
        const float reach = renderer->reach * _pixelsPerUnit + (_rehearsing ? REHEARSED_VIEWS * _viewWidth : 0);
        if (!renderer->IsRunning() || pixelsOutside > reach) continue;
        _order.push_back(
            {RankOf(renderer->sortingOrder, -z), static_cast<uint32_t>(_items.size()), renderer->sortingOrder});
        _items.push_back({renderer, state});
    }
    const auto& children = object.DrawnChildren();
    for (size_t i = 0; i < children.size(); ++i) {
        if (i + 2 * LOOK_AHEAD < children.size()) Prefetch(children[i + 2 * LOOK_AHEAD]);
        if (i + LOOK_AHEAD < children.size()) PrefetchParts(*children[i + LOOK_AHEAD]);
        _Gather(*children[i], state, z);
    }
}

void ScenePainter::_PaintWorldUpTo(Painter& painter, int order) {
    painter.SetDensity(_pixelsPerUnit / SpriteRenderer::SCENERY_UNITS);
    const Rect clip = painter.Clip();
    painter.SetRehearsing(_rehearsing);
    if (_rehearsing) painter.SetClip(clip.Grown({REHEARSED_VIEWS * _viewWidth, 0}));
    for (; _painted < _order.size() && _order[_painted].order <= order; ++_painted) {
        if (_painted + LOOK_AHEAD < _order.size()) {
            Prefetch(_items[_order[_painted + LOOK_AHEAD].item].renderer, 2 * sizeof(Renderer));
        }
        const Item& item = _items[_order[_painted].item];
        item.renderer->Draw(painter, item.state);
    }
    painter.SetRehearsing(false);
    painter.SetClip(clip);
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
