/*
 * Opens the rating, sharing, other games, feedback and profile windows and checks what they pay,
 * store and hand to the platform. Settings are loaded one at a time, while opened addresses, the
 * clipboard and the focus are observed or raised through the platform instance.
 */
#include "core/store/preference_keys.h"
#include "engine/platform/platform.h"
#include "engine/storage/json.h"
#include "engine/ui/image.h"
#include "engine/ui/text_field.h"
#include "support/ui_test.h"
#include "ui/profile/leaderboard_item_ctrl.h"
#include "ui/profile/profile_window_ctrl.h"
#include "ui/prompts/feedback_window_ctrl.h"
#include "ui/prompts/prompt_rules.h"
#include "ui/prompts/rate_app_window_ctrl.h"

namespace tarnholt {
namespace {

class PromptsTest : public UiTest {
protected:
    // With 30 wins the prompts' buttons are on the menu. Starting from zero coins makes the
    // balance equal to the reward paid.
    void SetUp() override {
        UiTest::SetUp();
        SetWins(30);
        store->SetCoinCount(0);
    }

    static void Configure(const char* key, const char* value) {
        __Config::Load(Data::ENVIRONMENT::PRODUCTION, Json::Object({{key, value}}));
    }
    static const std::vector<std::string>& Opened() { return Platform::instance->OpenedAddresses(); }
};

TEST_F(PromptsTest, ALowRatingPaysOnceAndOpensNothing) {
    Configure("storeLink", "https://store.example/");
    Click("RateButton");
    auto& window = *Shown("RateAppWindow")->Get<RateAppWindowCtrl>();
    window.OnClickRateStar(1);
    // The second choice replaces the first, and four stars still count as low: the store stays
    // closed although its address is set.
    window.OnClickRateStar(4);
    window.OnClickRateButton();
    Wait(5);
    EXPECT_EQ(store->coinCount(), Prompts::RewardOf("RATE_APP_REWARD"));
    EXPECT_TRUE(Opened().empty());
    EXPECT_FALSE(Shown("ReviewCard"));
}

TEST_F(PromptsTest, SharingPaysWhenThePlayerIsBackAndClosingNever) {
    Click("ShareButton");
    // Closing counts as done, so the prompt disappears, but the balance checked later shows that
    // it brought no coins.
    Click("ShareAppWindow/CloseButton");
    EXPECT_TRUE(store->GetDataBool(Keys::SHARED_APP));
    EXPECT_FALSE(Shown("ShareButton"));

    Configure("shareLink", "https://store.example/");
    Ui().ShowShareAppWindow();
    Settle();
    // The focus is lost before the click, so the player counts as away and no coins may arrive
    // until it is regained. The two clicks together still earn one reward.
    Platform::instance->OnFocusChanged.Raise(false);
    Click("ShareAppWindow/ShareButton");
    Click("ShareAppWindow/ShareButton");
    Wait(5);
    EXPECT_TRUE(Platform::instance->GetClipboard().ends_with("\n\nEnjoy! \nhttps://store.example/"));
    EXPECT_EQ(store->coinCount(), 0);

    Platform::instance->OnFocusChanged.Raise(true);
    Wait(5);
    EXPECT_EQ(store->coinCount(), Prompts::RewardOf("SHARE_APP_REWARD"));
}

TEST_F(PromptsTest, TheOtherGamesAddressComesFromTheSettings) {
    Configure("otherGameLink", "https://store.example/other");
    Click("OtherGamesButton");
    Click("PlayNowButton");
    EXPECT_EQ(Opened(), std::vector<std::string>{"https://store.example/other"});
}

TEST_F(PromptsTest, FeedbackIsEscapedInItsMailLink) {
    Configure("supportEmail", "post@maker.example");
    Click("SettingsButton");
    Click("FeedbackButton");
    // Posting an empty field must not open a mail.
    Click("PostButton");
    EXPECT_TRUE(Opened().empty());

    TextField& field = *FeedbackWindowCtrl::instance->InputField;
    // Characters with a meaning in an address are escaped, such as the plus sign to %2B and the
    // ampersand to %26, and the emoji becomes its four UTF-8 bytes.
    field.SetText("1+1 &cc=x\r\n\U0001F396");
    Click("PostButton");
    EXPECT_EQ(Opened(), std::vector<std::string>{
                            "mailto:post@maker.example?subject=Feedback&body=1%2B1%20%26cc%3Dx%0D%0A%F0%9F%8E%96"});
    EXPECT_EQ(field.Text(), "");
}

using ProfileTest = UiTest;

TEST_F(ProfileTest, AnyNicknameButAnEmptyOneIsStoredAsTyped) {
    Click("ProfilePanel");
    Click("AvatarItem_685");
    TextField& field = *ProfileWindowCtrl::instance->NicknameInputField;
    field.SetText("");
    Click("OKButton");
    EXPECT_TRUE(IsOpen("ProfileWindow"));
    // The refused name also holds back the avatar that was picked with it.
    EXPECT_NE(store->avatar(), 685);

    // Combines outer space, right-to-left text, markup, braces, control characters and great
    // length; the restart shows that it survives being saved and loaded.
    const std::string nickname = " \U0001F396 مرحبا <b>{}\n\x07" + std::string(20000, 'W');
    field.SetText(nickname);
    Click("OKButton");
    RestartGame();
    EXPECT_EQ(store->nickname(), nickname);
    EXPECT_EQ(store->avatar(), 685);
}

TEST_F(ProfileTest, OnlyTheFirstThreePlacesOfALeaderboardHaveMedals) {
    auto& row = Root().Instantiate("Row", LeaderboardItemCtrl::Build);
    // One row is reused for these places, so a medal shown for 3 has to vanish for 4 and return
    // for 1. Zero and negative places get none.
    for (const int place : {3, 4, 1, 0, -1}) {
        row.SetData(place, "Edwin", 500);
        EXPECT_EQ(row.PositionBG->Object().IsActiveSelf(), place == 1 || place == 3) << place;
    }
}

}  // namespace
}  // namespace tarnholt
