#include "app/scenes.h"
#include "battle/battle_scene.h"
#include "battle/controller/scene_controller.h"
#include "core/localization/localization_controller.h"
#include "core/sound/sound_controller.h"
#include "core/startup/main.h"
#include "engine/platform/assets.h"

namespace tarnholt {

Main& AddStartUp(GameObject& scene) {
    Main& main = scene.AddChild("Main").Add<Main>();
    main.OnHandOver.Connect(&main, [] { SceneController::instance->Init(); });
    return main;
}

void BuildMainScene(GameObject& scene) {
    scene.AddChild("SoundController").Add<SoundController>();
    scene.AddChild("LocalizationController")
        .Add<LocalizationController>(Assets::instance->ReadText("localization.csv"));
    AddBattle(scene);
}

}  // namespace tarnholt
