#include <thread>

#include "engine/input/input.h"
#include "engine/platform/platform.h"
#include "engine/scene/scene_manager.h"
#include "engine/storage/preferences.h"
#include "services/ads/ad_controller.h"
#include "services/ads/app_open_ads_controller.h"
#include "services/ads/consent_management_system.h"
#include "services/ads/mediation_controller.h"
#include "services/stand_ins/consent_stand_in.h"
#include "services/stand_ins/mediation_stand_in.h"
#include "services/stand_ins/other_thread.h"
#include "services/stand_ins/remote_config_stand_in.h"
#include "services_test.h"

namespace tarnholt {
namespace {

using testing::HasSubstr;
using testing::Not;

class AdsTest : public ServicesTest {
protected:
    // Each payment adds one to the counter, so a double payment shows up as 2. The callback also
    // compares its thread with the one that asked, since the service may report a reward from
    // another thread.
    void AskForVideo() {
        AdController::instance->ShowRewardAd(
            [this, mainThread = std::this_thread::get_id()] {
                EXPECT_EQ(std::this_thread::get_id(), mainThread);
                ++rewards;
            },
            "Ad Button");
    }

    static void SetPaused(bool paused) { Platform::instance->OnPauseChanged.Raise(paused); }

    const Json appOpenAllowed = Json::Parse(R"({"remoteConfig": {"RDK731_AppOpen": true}})");
    const Json consentRequired = Json::Object({{"consentRequired", true}});
    int rewards = 0;
};

TEST_F(AdsTest, AWatchedVideoHoldsTheGameAndPaysOnce) {
    Launch(Json::Object({{"adRewardedPlacementId", "00ab"}}));
    AskForVideo();
    // Asking again while the first video is open must not earn a second reward: the count is still
    // 1 at the end.
    AskForVideo();
    Wait(0.1);
    const double gameTime = Time::Now();
    Wait(2.7);
    // Wait moved on by 2.7 seconds while game time stood still, which shows that the game is held.
    // About 2.8 seconds of video have now passed without payment, and the next 0.4 take it past
    // its end.
    EXPECT_EQ(Time::Now(), gameTime);
    EXPECT_EQ(rewards, 0);

    Wait(0.4);
    EXPECT_EQ(rewards, 1);
    EXPECT_FALSE(IsShown("RewardedVideoCard"));
    EXPECT_EQ(Time::Scale(), 1);
    EXPECT_THAT(log, HasSubstr("Reward earned! placementId: 00ab"));
    EXPECT_TRUE(MediationController::instance->IsRewardedAdReady());

    // A second report for the placement that was already paid, sent from another thread. The Step
    // lets queued work run before the count is checked again.
    CallOnOtherThread([&service = *MediationService::instance] { service.onRewardEarned("00ab"); });
    Step();
    EXPECT_EQ(rewards, 1);
}

TEST_F(AdsTest, SkippingForfeitsTheRewardAndLeavesAPausedGamePaused) {
    Launch();
    // A scale of 0 set before the video must still be 0 after it, so closing a video may not
    // simply set the scale to 1.
    Time::SetScale(0);
    AskForVideo();
    Wait(0.5);
    TapOn("SkipButton");
    EXPECT_FALSE(IsShown("RewardedVideoCard"));

    struct BackKeyListener : Component {
        // Back closes the video, and nothing else may see that key press. One listener is added
        // before the video is requested and one after, so the check does not depend on which
        // object updates first.
        void Update() override { EXPECT_FALSE(Input::instance->WasPressed(Key::BACK)); }
    };
    Root().AddChild("Earlier").Add<BackKeyListener>();
    AskForVideo();
    Root().AddChild("Later").Add<BackKeyListener>();
    Press("Back");
    EXPECT_FALSE(IsShown("RewardedVideoCard"));

    // Longer than a whole video, so a reward that was merely delayed would be counted by now.
    Wait(4);
    EXPECT_EQ(rewards, 0);
    EXPECT_EQ(Time::Scale(), 0);
}

TEST_F(AdsTest, WithNoVideoNothingIsShownOrPaid) {
    struct FailingService : MediationStandIn {
        // Reports the failure from inside Start, so the caller must cope with an answer that
        // arrives before Start has returned.
        void Start(const MediationSettings&, std::function<void(bool)> callback) override { callback(false); }
    };
    Launch(Json::Object({{"adsAvailable", false}}));
    AskForVideo();
    EXPECT_FALSE(IsShown("RewardedVideoCard"));

    addFakes = [](GameObject& object) { object.Add<FailingService>(); };
    // The remote switch is on in this launch, so init can stay false only because mediation failed
    // to start.
    Launch(appOpenAllowed);
    AskForVideo();
    Wait(4);
    EXPECT_THAT(log, HasSubstr("failed to start"));
    EXPECT_FALSE(AppOpenAdsController::intance->init);
    EXPECT_EQ(rewards, 0);
}

TEST_F(AdsTest, InDevelopmentThePlaceholderWindowReplacesTheVideo) {
    environment = Data::ENVIRONMENT::DEVELOPMENT;
    Launch();
    // The handler finishes at once, so the reward is paid within AskForVideo and no wait is
    // needed. It is connected after Launch because that call restarts the engine.
    AdController::instance->OnShowAdWindowEvent.Connect(engine.get(), [](const auto& finish) { finish(); });
    AskForVideo();
    EXPECT_EQ(rewards, 1);
    EXPECT_FALSE(IsShown("RewardedVideoCard"));
    EXPECT_FALSE(AppOpenAdsController::canShowAd);
}

// The three launches separate the two conditions: the first scene without the switch, the switch
// without the first scene, and then both together.
TEST_F(AdsTest, TheColdStartAdNeedsTheRemoteSwitchAndTheFirstScene) {
    Launch(Json::Object(), "FirstScene");
    EXPECT_FALSE(AppOpenAdsController::intance->init);

    Launch(appOpenAllowed);
    // The flag alone does not mean that a card is visible: after a launch straight into MainScene
    // it is true while no AdCard is shown.
    EXPECT_TRUE(AppOpenAdsController::intance->isshowingad);
    EXPECT_FALSE(IsShown("AdCard"));

    Launch(appOpenAllowed, "FirstScene");
    EXPECT_TRUE(IsShown("AdCard"));
    EXPECT_TRUE(WaitUntil([] { return SceneManager::instance->ActiveName() == "MainScene"; }));
    EXPECT_FALSE(AppOpenAdsController::intance->isshowingad);
}

TEST_F(AdsTest, AReturnShowsAnAdOnlyAfterAPauseInTheFirstSceneAndNeverAfterAVideo) {
    Launch(appOpenAllowed, "FirstScene");
    // The pause has to fall while FirstScene is still active, because the pause at the end of this
    // test, made in MainScene, leads to no ad.
    SetPaused(true);
    ASSERT_TRUE(WaitUntil([] { return SceneManager::instance->ActiveName() == "MainScene"; }));
    AskForVideo();
    Wait(4);
    // The return after a video shows nothing but uses up that exemption, so the second return
    // shows the card without a new pause.
    SetPaused(false);
    EXPECT_FALSE(IsShown("AdCard"));
    SetPaused(false);
    EXPECT_TRUE(IsShown("AdCard"));

    Wait(4);
    SetPaused(true);
    SetPaused(false);
    EXPECT_FALSE(IsShown("AdCard"));
}

TEST_F(AdsTest, AServiceSetThatIsMissingOrThrottledLeavesTheSwitchOff) {
    struct Missing : RemoteConfigStandIn {
        // Any use of the remote settings has to stop here, which is why the log must not contain
        // the line about fetching.
        void CheckDependencies(std::function<void(const std::string&)> callback) override { callback("disabled"); }
    };
    struct Throttled : RemoteConfigStandIn {
        void Fetch(double seconds, std::function<void(const RemoteFetchResult&)> callback) override {
            RemoteConfigStandIn::Fetch(seconds, [callback](const RemoteFetchResult&) {
                callback({RemoteFetchResult::Outcome::FAILED, RemoteFetchResult::Status::THROTTLED});
            });
        }
    };
    addFakes = [](GameObject& object) { object.Add<Missing>(); };
    Launch(appOpenAllowed);
    EXPECT_THAT(log, AllOf(HasSubstr("dependencies: disabled"), Not(HasSubstr("Fetching data..."))));

    addFakes = [](GameObject& object) { object.Add<Throttled>(); };
    Launch(appOpenAllowed);
    EXPECT_THAT(log, AllOf(HasSubstr("Fetch throttled until "), HasSubstr("interstitialAD: False")));
    EXPECT_FALSE(AppOpenAdsController::intance->CanShowAdRemote);
}

// Relies on the stored answer carrying over from launch to launch: after a refusal the form
// returns, after consent it stays away, and ResetConsent brings it back.
TEST_F(AdsTest, TheConsentFormReturnsUntilConsentIsGiven) {
    Launch(consentRequired);
    EXPECT_FALSE(MediationController::instance->IsRewardedAdReady());
    TapOn("DeclineButton");
    Wait(0.1);
    EXPECT_FALSE(ConsentManagementSystem::CanRequestAds());
    // A refusal does not block mediation. It waits for the form to be answered, and then gets a
    // video ready although CanRequestAds stays false.
    EXPECT_TRUE(MediationController::instance->IsRewardedAdReady());

    Launch(consentRequired);
    TapOn("ConsentButton");
    EXPECT_TRUE(ConsentManagementSystem::CanRequestAds());

    Launch(consentRequired);
    EXPECT_FALSE(IsShown("ConsentForm"));
    EXPECT_TRUE(MediationController::HasInitialized());

    ConsentManagementSystem::ResetConsent();
    Launch(consentRequired);
    EXPECT_TRUE(IsShown("ConsentForm"));
}

TEST_F(AdsTest, AfterAConsentErrorTheGameGoesOnAndNothingIsStored) {
    struct FailingAt : ConsentStandIn {
        explicit FailingAt(int step) : stepsLeft(step) {}
        void UpdateInformation(const ConsentRequest&, Callback callback) override { ShowForm(callback); }
        void LoadForm(Callback callback) override { ShowForm(callback); }
        // The other two stages pass through here, so one countdown covers all three calls. With a
        // step of 1 the update sees 1 and succeeds, and the load sees 0 and fails. After that the
        // count is negative and nothing more fails.
        void ShowForm(Callback callback) override { stepsLeft-- == 0 ? callback("offline") : callback({}); }
        int stepsLeft;
    };
    int step = 0;
    for (const char* line : {"form error - offline", "form load error - offline", "form show error - offline"}) {
        // The step advances when the scene is built, once in each launch, so the rounds fail at
        // stages 0, 1 and 2, in the order of the expected lines.
        addFakes = [&](GameObject& object) { object.Add<FailingAt>(step++); };
        Launch();
        EXPECT_THAT(log, HasSubstr(line));
        EXPECT_TRUE(MediationController::HasInitialized());
        EXPECT_FALSE(Preferences::instance->HasKey("ConsentGiven"));
    }
}

}  // namespace
}  // namespace tarnholt
