/*
 * Follows Main from either scene to the hand-over: through the loading scene with its pauses, or
 * straight into the main scene. The fixture registers both scenes with a Main in each and writes
 * the signals, in order, into one string, so a test compares the whole course of events at once.
 * The remaining tests cover the settings, which are static and feed the promotion.
 */
#include <gmock/gmock.h>

#include "core/definitions/import.h"
#include "core/sound/sound_controller.h"
#include "core/startup/main.h"
#include "engine/render/bitmap.h"
#include "engine/scene/scene_manager.h"
#include "support/content_errors.h"
#include "support/core_test.h"
#include "support/loopback_server.h"

namespace tarnholt {
namespace {

class StartUpTest : public EngineTest {
protected:
    StartUpTest() {
        __Config::Load();
        SceneManager::instance->Register("LoadingScene", [this](GameObject& scene) { AddMain(scene); });
        SceneManager::instance->Register("MainScene", [this](GameObject& scene) {
            AddMain(scene);
            scene.Add<SoundController>();
        });
    }
    // The settings are static, so they are emptied again for the tests that follow.
    ~StartUpTest() override { __Config::Load(); }

    void AddMain(GameObject& scene) {
        Main& main = scene.AddChild("Main").Add<Main>();
        main.configObject = std::make_shared<AppConfig>(ImportDefinitions(FixtureDefinitions().Text()));
        main.OnProgress.Connect(&main, [this](float value) { progress.push_back(value); });
        main.OnMainSceneLoaded.Connect(&main, [this] { events += "loaded "; });
        // MainScene adds its SoundController after this Main, so a hand-over must wait until the
        // scene is complete. "ready" also tells that the music was already switched on by then.
        main.OnHandOver.Connect(&main,
                                [this] { events += SoundController::instance->isMusicOn ? "ready " : "early "; });
        main.OnRestart.Connect(&main, [this] { events += "restart "; });
    }

    std::vector<float> progress;
    std::string events;
};

TEST_F(StartUpTest, TheMainSceneLoadsBehindFivePauses) {
    SceneManager::instance->Load("LoadingScene");
    const Handle<LocalStore> store = LocalStore::instance;
    Wait(10.9);
    EXPECT_EQ(SceneManager::instance->ActiveName(), "LoadingScene");
    Wait(0.3);
    // MainScene brings a second Main with the same connections, so a single "loaded ready" shows
    // that it stayed silent.
    EXPECT_EQ(events, "loaded ready ");
    EXPECT_TRUE(store && store == LocalStore::instance) << "the first Main outlives its scene and stays in charge";

    // Even a request for 1 reports nothing above 0.99. The values do not simply rise either: 0.3
    // is followed by one between 0.1 and 0.2.
    Main::instance->SetProgress(1);
    const auto between = [](float least, float most) { return testing::AllOf(testing::Ge(least), testing::Le(most)); };
    EXPECT_THAT(progress,
                testing::ElementsAre(0.1f, 0.3f, between(0.1f, 0.2f), between(0.2f, 0.3f), between(0.4f, 0.6f),
                                     between(0.6f, 0.7f), between(0.7f, 0.9f), between(0.9f, 0.99f)));
}

TEST_F(StartUpTest, ADirectStartHandsOverInTheFirstFrameAndARestartMayReset) {
    SceneManager::instance->Load("MainScene");
    // Loading is reported within Load itself, the hand-over not before the next frame.
    EXPECT_EQ(events, "loaded ");
    Step();
    EXPECT_TRUE(progress.empty());

    LocalStore::instance->SetXp(50);
    Main::instance->Restart(false);
    EXPECT_EQ(LocalStore::instance->xp(), 50);
    Main::instance->Restart(true);
    EXPECT_EQ(LocalStore::instance->xp(), 0);
    EXPECT_EQ(events, "loaded ready restart restart ");
}

TEST_F(StartUpTest, ThePromotionArrivesFromTheSettingsAfterASecond) {
    LoopbackServer server;
    server.Serve("/a", {.body = Bitmap({2, 2}).EncodePng()});
    // Three entries, of which one is empty and one is not served: both are passed over, and one
    // picture remains. The key promoAppImges below is matched as it is spelled.
    const std::string pictures = server.Address("/a") + ",," + server.Address("/missing");
    __Config::Load(Data::ENVIRONMENT::PRODUCTION,
                   Json::Object({{"promoDescription", "FLY"}, {"promoAppImges", pictures}}));
    SceneManager::instance->Load("MainScene");
    Wait(0.9);
    EXPECT_EQ(Items::instance->promoDescription, "");
    Wait(0.2);
    ASSERT_TRUE(PumpHttp());
    EXPECT_EQ(Items::instance->promoDescription, "FLY");
    EXPECT_EQ(Items::instance->preloadedImages.size(), 1u);
}

TEST_F(StartUpTest, EachLoadOfTheSettingsStartsAfresh) {
    const auto load = [](const char* text) { __Config::Load(Data::ENVIRONMENT::STAGING, Json::Parse(text)); };
    load(R"({"apiPath": "https://a", "noEnemyMode": true, "other": "x"})");
    EXPECT_TRUE(__Config::noEnemyMode && __Config::apiPath == "https://a" && __Config::Setting("other") == "x");
    // A load without arguments clears the known settings as well as the free ones, such as
    // "other", that are reached through Setting.
    __Config::Load();
    EXPECT_FALSE(__Config::noEnemyMode || __Config::IsTestEnvironment());
    EXPECT_EQ(__Config::apiPath + __Config::Setting("other"), "");
    EXPECT_THAT(ContentErrorOf([&] { load(R"({"apiPath": 3})"); }), testing::HasSubstr("apiPath"));
}

}  // namespace
}  // namespace tarnholt
