#pragma once

#include <string_view>
#include <vector>

#include "engine/scene/component.h"

namespace tarnholt {

class AudioSource;

/// Brings a background to life for one mission: birds, rain or blown leaves, distant smoke, and their sounds. None of
/// it affects the battle.
class DynamicsHelperCtrl : public Component {
public:
    /// Each mission draws for the weather that is still enabled, and the draw replaces the flag.
    bool enableRain = false;
    bool enableWind = false;
    bool enableDistantSmoke = false;
    std::vector<Vec2> smokePoints;
    std::vector<Handle<GameObject>> instances;

    void OnMissionLoaded();
    void UnloadMission();

    void StartBirdsFlying(bool first);
    void StartRain();
    void StartWind();
    void StartDistantSmoke();
    void StartDynamicEnvSounds();
    void StopDynamicEnvSounds();
    GameObject& CreateDynamicItem(std::string_view name);

private:
    void _ReleaseBirds();

    Routine birdsFlyingTimer;
    Handle<AudioSource> _rainEnvSound;
    Handle<AudioSource> _windEnvSound;
};

}  // namespace tarnholt
