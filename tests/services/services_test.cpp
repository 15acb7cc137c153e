/*
 * Starts and steers whole runs of the services for the test classes built on it. Launch restarts
 * the engine, loads the settings, registers both scenes and loads the one asked for; the other
 * helpers then find objects, tap, press keys and read files in that run. The environment,
 * definitions and addFakes are used during Launch, so a test has to set them beforehand.
 */
#include "services_test.h"

#include "core/definitions/import.h"
#include "core/sound/sound_controller.h"
#include "core/startup/main.h"
#include "engine/input/input.h"
#include "engine/platform/assets.h"
#include "engine/platform/files.h"
#include "engine/platform/log.h"
#include "engine/scene/scene_manager.h"
#include "engine/ui/canvas.h"
#include "services/ads/app_open_ads_controller.h"
#include "services/services.h"

namespace tarnholt {

ServicesTest::ServicesTest() {
    // Read once for the whole process; each test then gets its own copy, which it may change.
    static const AppConfig shipped = ImportDefinitions(Assets::instance->ReadText("definitions.json"));
    definitions = shipped;
}

void ServicesTest::Launch(const Json& settings, const std::string& scene) {
    RestartEngine();
    __Config::Load(environment, settings);
    log.clear();
    // Connected before the scene is loaded, so the log also holds what the services write while
    // they start.
    LogStream::instance->OnEntry.Connect(engine.get(), [this](const LogEntry& entry) { log += entry.text + "\n"; });

    const auto addStartUp = [this](GameObject& root) {
        AddLastingServices(root);
        addFakes(root.AddChild("Fakes"));
        auto& main = root.AddChild("Main").Add<Main>();
        main.configObject = std::make_shared<AppConfig>(definitions);
        main.OnMainSceneLoaded.Connect(&main, [] { AppOpenAdsController::isMainMenuLoaded = true; });
    };
    SceneManager::instance->Register("FirstScene", addStartUp);
    SceneManager::instance->Register("MainScene", [addStartUp](GameObject& root) {
        // True only if the run begins in MainScene. After FirstScene the start-up component
        // already exists, and adding it again would duplicate the lasting services.
        if (!Main::instance) addStartUp(root);
        root.AddChild("Sound").Add<SoundController>();
        AddMainSceneServices(root);
    });
    SceneManager::instance->Load(scene);
    Wait(0.3);
}

bool ServicesTest::IsShown(std::string_view name) {
    const GameObject* object = Root().Find(name);
    return object && object->IsActiveInHierarchy();
}

void ServicesTest::TapOn(std::string_view name) {
    ASSERT_TRUE(IsShown(name)) << name;
    Tap(Canvas::ToScreen(Root().Find(name)->WorldRect().At(Anchor::CENTER)));
    Step(3);
}

void ServicesTest::Press(std::string_view keyName) {
    Input::instance->Post({.type = InputEvent::Type::KEY, .key = KeyFromName(keyName).value()});
    Step();
}

std::string ServicesTest::ReadDataFile(const char* name) const { return ReadFile(dataFolder / name).value_or(""); }

}  // namespace tarnholt
