#pragma once

#include <string>
#include <vector>

#include "battle/ambience/dynamics_helper_ctrl.h"
#include "engine/base/color.h"

namespace tarnholt {

class ParallaxLayerCtrl : public Component {
public:
    /// 1 moves like the battlefield, 0 is fixed on the screen.
    float relativeVelocity = 1;

    /// How far from its own place the layer lies for the main camera.
    float Shift() const;
};

/// A battle background: layers that slide past at different speeds, and the part that adds weather and birds.
class StageItemBgPrefabCtrl : public Component {
public:
    /// The background on show, from which props take their look.
    static inline Handle<StageItemBgPrefabCtrl> shown;

    std::vector<ParallaxLayerCtrl*> ParallaxLayers;
    DynamicsHelperCtrl* dynamicsHelper = nullptr;
    /// Names the set of trench pictures: what the trench is dug into.
    std::string soil;
    /// Tints what is shared between landscapes.
    Color light;

    void Init();
    void UpdateParallaxEffect();

private:
    void OnEnable() override;

    std::vector<float> _parallaxLayersInitialPositions;
};

}  // namespace tarnholt
