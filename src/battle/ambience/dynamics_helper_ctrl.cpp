/*
 * Runs the ambience of one mission. OnMissionLoaded schedules the first birds, settles which
 * weather comes, creates its items and then starts the sounds; UnloadMission undoes all of this.
 * Items are created under the stage's art and remembered as handles in `instances`. Birds keep
 * themselves going: each release sets the timer for the next. Chance comes from the cosmetic
 * random source.
 */
#include "battle/ambience/dynamics_helper_ctrl.h"

#include "battle/ambience/ambient_items.h"
#include "battle/ambience/scenery.h"
#include "battle/controller/scene_controller.h"
#include "battle/stage/stage_item_base_ctrl.h"
#include "core/sound/sound_controller.h"
#include "engine/audio/audio_source.h"
#include "engine/base/random.h"

namespace tarnholt {
namespace {

/// A draw above this brings the weather.
constexpr float WEATHER_THRESHOLD = 0.7f;
constexpr float WEATHER_VOLUME = 0.3f;

/// Whole seconds, the upper bound left out.
constexpr int FIRST_FLIGHT_MIN = 3, FIRST_FLIGHT_MAX = 15;
constexpr int NEXT_FLIGHT_MIN = 30, NEXT_FLIGHT_MAX = 40;
constexpr int LARGEST_FLIGHT = 3;

bool HasStage() { return SceneController::instance && SceneController::instance->stage; }

// A draw of 0.8 brings the weather; exactly 0.7 does not.
bool DrawWeather() { return Random::Cosmetic().Value() > WEATHER_THRESHOLD; }

}  // namespace

void DynamicsHelperCtrl::OnMissionLoaded() {
    if (!HasStage()) return;
    instances.clear();
    StartBirdsFlying(true);
    // Settled before anything starts, because StartDynamicEnvSounds reads the same flag later.
    enableRain = enableRain && DrawWeather();
    if (enableRain) StartRain();
    enableWind = enableWind && DrawWeather();
    // Rain keeps the leaves away but leaves enableWind set, so the wind can still be heard in the
    // rain.
    if (enableWind && !enableRain) StartWind();
    if (enableDistantSmoke) StartDistantSmoke();
    StartDynamicEnvSounds();
}

void DynamicsHelperCtrl::UnloadMission() {
    for (const Handle<GameObject>& item : instances) {
        // An item may be gone before the mission ends, so each handle is tested first.
        if (item) item->Destroy();
    }
    instances.clear();
    // Otherwise a waiting flight could still be released after the unload.
    birdsFlyingTimer.Stop();
    StopDynamicEnvSounds();
}

// Needs a stage, which OnMissionLoaded and _ReleaseBirds check, and a name known to
// GetDynamicsItemPrefabByName.
GameObject& DynamicsHelperCtrl::CreateDynamicItem(std::string_view name) {
    GameObject& item = GetDynamicsItemPrefabByName(name).Instantiate(*SceneController::instance->stage->Art);
    instances.emplace_back(&item);
    return item;
}

void DynamicsHelperCtrl::StartBirdsFlying(bool first) {
    Random& random = Random::Cosmetic();
    // With the upper bounds left out, the first flight comes after 3 to 14 seconds and later ones
    // after 30 to 39.
    const int delay =
        first ? random.Int(FIRST_FLIGHT_MIN, FIRST_FLIGHT_MAX) : random.Int(NEXT_FLIGHT_MIN, NEXT_FLIGHT_MAX);
    birdsFlyingTimer = Invoke(delay, [this] { _ReleaseBirds(); });
}

void DynamicsHelperCtrl::_ReleaseBirds() {
    // Returning here sets no new timer, so the chain of flights ends with the stage.
    if (!HasStage()) return;
    Random& random = Random::Cosmetic();
    // Drawn once, so that the whole flight, one to three birds, comes from the same side.
    const bool fromRight = random.Value() > 0.5f;
    for (int made = 0; made < random.Int(1, LARGEST_FLIGHT + 1); ++made) {
        CreateDynamicItem("BirdItem").Get<BirdItemCtrl>()->SetData(fromRight);
    }
    StartBirdsFlying(false);
}

void DynamicsHelperCtrl::StartRain() { CreateDynamicItem("RainItem").Get<RainItemCtrl>()->Init(); }

void DynamicsHelperCtrl::StartWind() { CreateDynamicItem("LeafItem").Get<RainItemCtrl>()->Init(); }

void DynamicsHelperCtrl::StartDistantSmoke() {
    if (!smokePoints.empty()) CreateDynamicItem("SmokeItem").MoveTo(Random::Cosmetic().Pick(smokePoints));
}

void DynamicsHelperCtrl::StartDynamicEnvSounds() {
    if (!SoundController::instance) return;
    if (enableRain) _rainEnvSound = SoundController::instance->PlayEnvSoundEffect("rain", WEATHER_VOLUME);
    if (enableWind) _windEnvSound = SoundController::instance->PlayEnvSoundEffect("wind", WEATHER_VOLUME);
}

void DynamicsHelperCtrl::StopDynamicEnvSounds() {
    for (Handle<AudioSource>* sound : {&_rainEnvSound, &_windEnvSound}) {
        // A handle is set only by a SoundController, so a battle without sound does not reach this
        // call.
        if (*sound) SoundController::instance->StopSound(sound->Get());
        *sound = nullptr;
    }
}

}  // namespace tarnholt
