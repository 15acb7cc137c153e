/*
 * Slides the layers of the background with the camera. Init records where each layer rests, and
 * UpdateParallaxEffect adds the shift to that place, so repeated calls do not add up.
 */
#include "battle/ambience/stage_item_bg_prefab_ctrl.h"

#include "engine/render/camera.h"

namespace tarnholt {

float ParallaxLayerCtrl::Shift() const {
    // With the camera at 10, velocity 0.25 shifts the layer by 7.5, so it seems to move 2.5.
    return Camera::main ? Camera::main->Object().WorldPosition().x * (1 - relativeVelocity) : 0;
}

void StageItemBgPrefabCtrl::Init() {
    _parallaxLayersInitialPositions.clear();
    for (const ParallaxLayerCtrl* layer : ParallaxLayers) {
        _parallaxLayersInitialPositions.push_back(layer->Object().position.x);
    }
}

void StageItemBgPrefabCtrl::UpdateParallaxEffect() {
    for (size_t i = 0; i < _parallaxLayersInitialPositions.size(); ++i) {
        GameObject& layer = ParallaxLayers[i]->Object();
        if (layer.IsActiveSelf()) layer.position.x = _parallaxLayersInitialPositions[i] + ParallaxLayers[i]->Shift();
    }
}

void StageItemBgPrefabCtrl::OnEnable() {
    shown = this;
    // The camera may have moved since this background was last shown.
    UpdateParallaxEffect();
}

}  // namespace tarnholt
