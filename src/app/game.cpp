/*
 * Turns the command line into engine options, then starts the game on the engine built from them.
 * StartGame loads the settings, registers the scenes and enters one. Start-up runs either in the
 * loading scene, ahead of the main scene, or inside the main scene when that is asked for
 * directly.
 */
#include "app/game.h"

#include <random>

#include "app/save_notice.h"
#include "app/scenes.h"
#include "core/config.h"
#include "core/startup/main.h"
#include "engine/base/content_error.h"
#include "engine/platform/assets.h"
#include "engine/platform/files.h"
#include "engine/platform/platform.h"
#include "engine/scene/scene_manager.h"

namespace tarnholt {
namespace {

constexpr const char* LOADING_SCENE = "LoadingScene";

// An empty path means the settings among the assets; a named file that cannot be read is an error,
// with no fallback.
Json ReadSettings(const std::filesystem::path& file) {
    if (file.empty()) return Assets::instance->ReadJson("settings.json");
    const auto text = ReadFile(file);
    if (!text) throw ContentError("cannot read the settings file " + file.string());
    return Json::Parse(*text, file.string());
}

}  // namespace

// Empty folders fall back to the defaults. A given seed is used even when it is 0, since only its
// absence calls for a random one.
EngineOptions MakeEngineOptions(const Options& options) {
    return {
        .assetsFolder = options.assetsFolder.empty() ? Assets::DefaultFolder() : options.assetsFolder,
        .dataFolder = options.dataFolder.empty() ? Platform::DefaultDataFolder() : options.dataFolder,
        .screen = {.title = "Tarnholt", .size = options.size, .fullscreen = options.fullscreen},
        .echoLog = options.env != Data::ENVIRONMENT::PRODUCTION,
        .seed = options.seed ? *options.seed : std::random_device()(),
    };
}

void StartGame(const Options& options) {
    // Comes before any scene is built, because the builders read the configuration.
    __Config::Load(options.env, ReadSettings(options.settingsFile));
    AddSaveNotice(Engine::instance->Root());

    SceneManager& scenes = *SceneManager::instance;
    const std::string mainScene(Main::MAIN_SCENE);
    if (options.scene == mainScene) {
        // Start-up runs first, in the scene while it is still empty, because the scene is built from what it loads.
        scenes.Register(mainScene, AddStartUp);
        scenes.Load(mainScene).Instantiate("Contents", BuildMainScene);
        return;
    }
    scenes.Register(LOADING_SCENE, BuildLoadingScene);
    // Registered without start-up here, because the loading scene already adds it.
    scenes.Register(mainScene, BuildMainScene);
    scenes.Register("PerformanceTest", BuildPerformanceScene);
    scenes.Load(options.scene.empty() ? LOADING_SCENE : options.scene);
}

}  // namespace tarnholt
