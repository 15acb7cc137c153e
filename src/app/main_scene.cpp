/*
 * Supplies the two halves of the main scene: the start-up object with its signal handlers, and the
 * contents proper. The handlers look up their singletons when a signal fires, because they are
 * connected before BuildMainScene has created the battle and the UI.
 */
#include "app/scenes.h"
#include "battle/battle_scene.h"
#include "battle/controller/scene_controller.h"
#include "core/localization/localization_controller.h"
#include "core/sound/sound_controller.h"
#include "core/startup/main.h"
#include "engine/platform/assets.h"
#include "services/ads/app_open_ads_controller.h"
#include "services/services.h"
#include "ui/framework/ui_controller.h"
#include "ui/ui_scene.h"
#include "versus/versus_scene.h"

namespace tarnholt {

Main& AddStartUp(GameObject& scene) {
    AddLastingServices(scene);
    Main& main = scene.AddChild("Main").Add<Main>();
    main.OnMainSceneLoaded.Connect(&main, [] { AppOpenAdsController::isMainMenuLoaded = true; });
    // There is no null check, so the battle must be built before the hand-over.
    main.OnHandOver.Connect(&main, [] { SceneController::instance->Init(); });
    main.OnRestart.Connect(&main, [] {
        // A restart before the UI exists has no windows to close or menu to show.
        if (!UIController::instance) return;
        WindowController::instance->CloseAllWindows();
        UIController::instance->ShowMainMenuWindow();
    });
    return main;
}

void BuildMainScene(GameObject& scene) {
    scene.AddChild("SoundController").Add<SoundController>();
    scene.AddChild("LocalizationController")
        .Add<LocalizationController>(Assets::instance->ReadText("localization.csv"));
    AddMainSceneServices(scene);
    AddBattle(scene);
    AddUi(scene);
    AddVersus(scene);
}

}  // namespace tarnholt
