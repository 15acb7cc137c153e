#include "battle/figures/visiblity_detector_ctrl.h"

#include "battle/units/scene_item_base_ctrl.h"
#include "engine/render/camera.h"

namespace tarnholt {
namespace {

/// Well outside the widest figure, so that a fast pan never shows a gap, yet less than half a view from the middle, so
/// that a unit in view always has an edge in view.
constexpr float EDGE_DISTANCE = 2.5f;

}  // namespace

void VisiblityDetectorCtrl::Refresh() {
    parent->isVisibleOnScreen = parent->leftVisibleOnScreen || parent->rightVisibleOnScreen;
    if (parent->figureShown != parent->isVisibleOnScreen) parent->ShowFigure(parent->isVisibleOnScreen);
}

void VisiblityDetectorCtrl::LateUpdate() {
    const Camera* camera = Camera::main.Get();
    if (!camera || !parent->itemData || !parent->itemData->renderData.invisibleOnOutOfScreen) return;

    const PixelSize view = camera->ViewSize();
    const float halfWidth = camera->orthographicSize * static_cast<float>(view.x) / static_cast<float>(view.y);
    const float edge = parent->currentPositionX + (isLeft ? -EDGE_DISTANCE : EDGE_DISTANCE);
    _SetEdgeVisible(std::abs(edge - camera->Object().position.x) <= std::max(halfWidth, EDGE_DISTANCE));
}

void VisiblityDetectorCtrl::_SetEdgeVisible(bool visible) {
    (isLeft ? parent->leftVisibleOnScreen : parent->rightVisibleOnScreen) = visible;
    Refresh();
}

}  // namespace tarnholt
