/*
 * Boots the game and brings up the main scene. OnCreate builds Items and LocalStore, then chains
 * callbacks: the definitions load first, because the store takes its defaults and ranks from them,
 * and the user data follows. _OnUserDataLoaded goes straight to OnLoadedMainScene when that scene
 * is already active; otherwise it runs the timed background load, whose completion leads to the
 * same method. Sound is initialised after that, and OnHandOver ends the sequence.
 */
#include "core/definitions/import.h"
#include "core/definitions/items.h"
#include "core/sound/sound_controller.h"
#include "core/startup/main.h"
#include "core/store/local_store.h"
#include "engine/base/random.h"
#include "engine/engine.h"
#include "engine/platform/assets.h"
#include "engine/platform/log.h"
#include "engine/scene/scene_manager.h"

namespace tarnholt {

namespace {

constexpr int FRAME_RATE = 60;
constexpr float LOADING_PAUSE = 2.2f;

bool IsMainSceneActive() { return SceneManager::instance->ActiveName() == Main::MAIN_SCENE; }

}  // namespace

Main::Main() = default;
Main::~Main() = default;

void Main::OnCreate() {
    // With an instance already set, a second Main stops here and builds no items or store of its
    // own.
    if (instance) return;
    instance = this;
    SceneManager::instance->KeepAcrossScenes(Object());
    SetProgress(0.1f);
    if (!configObject) ImportConfig();
    _items = std::make_unique<Items>();
    _store = std::make_unique<LocalStore>();
    Engine::instance->targetFrameRate = FRAME_RATE;
    Screen::instance->SetSleepAllowed(false);
    _items->LoadConfigs(configObject, [this] {
        Log::Info("Items loaded");
        SetProgress(0.3f);
        _store->LoadUserData([this] { _OnUserDataLoaded(); });
    });
}

void Main::ImportConfig() {
    configObject = std::make_shared<AppConfig>(ImportDefinitions(Assets::instance->ReadText("definitions.json")));
}

void Main::SetProgress(float progress) {
    if (!IsMainSceneActive()) OnProgress.Raise(progress);
}

void Main::OnLoadedMainScene() { StartSequence(_OnLoadedMainScene()); }

void Main::Restart(bool reset) {
    // The reset comes first, so that listeners to OnRestart find the store already at its starting
    // values.
    if (reset) LocalStore::instance->ResetLocalStore();
    OnRestart.Raise();
}

void Main::OnMessagePopupComplete(int) {
    nativeMessageWindowShow = false;
    Restart(false);
}

void Main::_OnUserDataLoaded() {
    // OnUserDataLoaded is not raised on this route.
    if (IsMainSceneActive()) return OnLoadedMainScene();
    OnUserDataLoaded.Raise();
    Log::Error("Loading main scene");
    StartSequence(_LoadMainScene());
}

void Main::_ShowProgressBetween(float least, float most) { SetProgress(Random::Cosmetic().Float(least, most)); }

// The five pauses make this last at least 5 x 2.2 = 11 seconds, however fast the scene loads. Each
// progress range starts no lower than the one before it ends, and the last stays below 1.
Sequence Main::_LoadMainScene() {
    _ShowProgressBetween(0.1f, 0.2f);
    co_await Seconds(LOADING_PAUSE);
    _ShowProgressBetween(0.2f, 0.3f);
    co_await Seconds(LOADING_PAUSE);

    _asyncLoad = &SceneManager::instance->LoadInBackground(std::string(MAIN_SCENE));
    // Holds the loaded scene back until the remaining pauses are over.
    _asyncLoad->allowActivation = false;
    _ShowProgressBetween(0.4f, 0.6f);
    co_await Seconds(LOADING_PAUSE);
    while (_asyncLoad->progress < SceneLoad::READY) co_await NextFrame();

    _ShowProgressBetween(0.6f, 0.7f);
    co_await Seconds(LOADING_PAUSE);
    _ShowProgressBetween(0.7f, 0.9f);
    co_await Seconds(LOADING_PAUSE);
    _ShowProgressBetween(0.9f, 0.99f);
    _asyncLoad->allowActivation = true;
    _asyncLoad->OnCompleted.Connect(this, &Main::OnLoadedMainScene);
}

Sequence Main::_OnLoadedMainScene() {
    OnMainSceneLoaded.Raise();
    co_await EndOfFrame();
    SoundController::instance->Init();
    OnHandOver.Raise();
}

}  // namespace tarnholt
