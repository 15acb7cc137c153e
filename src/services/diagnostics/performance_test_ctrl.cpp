/*
 * Keeps a crowd of figures on screen for the performance scene. A new count or kind is stored
 * first, then the whole crowd is destroyed and spawned again from the two stored values. The
 * single stepped figure is not part of the crowd, so a respawn leaves it alone.
 */
#include "services/diagnostics/performance_test_ctrl.h"

#include "engine/base/random.h"

namespace tarnholt {
namespace {

constexpr Vec2 FIELD_HALF_SIZE{7, 4};
constexpr float PROGRESS_STEP = 0.05f;

}  // namespace

void PerformanceTestCtrl::OnClickItemButton(int count) {
    _itemsCount = count;
    _Respawn();
}

void PerformanceTestCtrl::OnClickRenderTypeButton(RenderType renderType) {
    _renderType = renderType;
    _Respawn();
}

void PerformanceTestCtrl::Test() {
    progress += PROGRESS_STEP;
    // Wraps before the figure is posed, so the clip is never shown at 1.
    if (progress >= 1) progress = 0;
    _figures.showRunAt(*comp, progress);
}

void PerformanceTestCtrl::_Respawn() {
    // The exchange empties the list first, so it holds only the new figures after the loop below.
    for (const Handle<GameObject>& item : std::exchange(_items, {})) item->Destroy();

    const auto& figure = _renderType == RenderType::SKELETAL ? _figures.skeletal : _figures.spriteSheet;
    Random& random = Random::Cosmetic();
    for (int i = 0; i < _itemsCount; ++i) {
        GameObject& item = figure.Instantiate(*Container);
        item.position = {random.Float(-FIELD_HALF_SIZE.x, FIELD_HALF_SIZE.x),
                         random.Float(-FIELD_HALF_SIZE.y, FIELD_HALF_SIZE.y), 0};
        _items.emplace_back(&item);
    }
}

}  // namespace tarnholt
