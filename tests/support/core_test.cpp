/*
 * Creates the item database, the store and the sound and localization controllers on a running
 * engine. LoadCore may run again on the same engine, and RestartCore puts an engine restart before
 * it.
 */
#include "support/core_test.h"

#include "core/localization/localization_controller.h"
#include "core/sound/sound_controller.h"
#include "engine/platform/assets.h"

namespace tarnholt {

CoreTest::CoreTest() { __Config::Load(); }

CoreTest::~CoreTest() {
    // Components may use the store while they are destroyed.
    engine.reset();
    // Loads the configuration again, since tests change its static fields, as BattleTest does with
    // noEnemyMode.
    __Config::Load();
}

void CoreTest::LoadCore() {
    items = std::make_unique<Items>();
    items->LoadConfigs(useShippedDefinitions ? Assets::instance->ReadText("definitions.json") : definitions.Text());
    store = std::make_unique<LocalStore>();
    store->LoadUserData();

    if (_controllers) _controllers->Destroy();
    _controllers = &Root().AddChild("CoreControllers");
    _controllers->Add<SoundController>().Init();
    _controllers->Add<LocalizationController>(localizationTable);
}

void CoreTest::RestartCore() {
    RestartEngine();
    LoadCore();
}

}  // namespace tarnholt
