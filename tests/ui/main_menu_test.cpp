/*
 * Sets a number of wins or a stored flag and checks which main menu buttons are showing, then
 * checks the lesson that limits clicks to one of them. That limit is a filter shared by the
 * buttons, which the lesson sets and which has to be gone once the lesson is over or the menu
 * closes.
 */
#include "core/store/preference_keys.h"
#include "engine/input/input.h"
#include "support/ui_test.h"
#include "ui/main_menu/main_menu_window_ctrl.h"
#include "ui/widgets/default_button_ctrl.h"

namespace tarnholt {
namespace {

using MainMenuTest = UiTest;

TEST_F(MainMenuTest, ButtonsAppearWithTheWins) {
    // The number is the first count of wins at which the button appears: the troops button is
    // hidden at 2 and showing at 3.
    const std::pair<const char*, int> thresholds[] = {
        {"TroopsButton", 3},     {"RateButton", 5},        {"ShopButton", 7},   {"SpinWheelButton", 7},
        {"TruckButton", 7},      {"OtherGamesButton", 8},  {"ShareButton", 15}, {"PVPButton", 20},
        {"LocationsButton", 25}, {"SocialMediaButton", 25}};
    for (const auto& [button, wins] : thresholds) {
        SetWins(wins - 1);
        EXPECT_FALSE(Shown(button)) << button;
        SetWins(wins);
        EXPECT_TRUE(Shown(button)) << button;
    }
    // The loop has ended at 25 wins, and these three are still absent.
    EXPECT_FALSE(Shown("MultiplayerButton") || Shown("FuelRewardAdButton") || Shown("LeaderboardButton"));
}

TEST_F(MainMenuTest, PromptsGoOnceTheyAreUsed) {
    for (const auto flag : {Keys::RATED_APP, Keys::SHARED_APP, Keys::VERSUS_CLICKED, Keys::FACEBOOK_SUBSCRIBED,
                            Keys::YOUTUBE_SUBSCRIBED}) {
        store->SetData(flag, true);
    }
    SetWins(30);
    EXPECT_FALSE(Shown("RateButton") || Shown("ShareButton") || Shown("PVPButton"));
    // One of the social media flags is still unset, so the shared button stays until the next step
    // sets it.
    EXPECT_TRUE(Shown("SocialMediaButton"));

    store->SetData(Keys::INSTAGRAM_SUBSCRIBED, true);
    store->SetData(Keys::OTHER_GAME_CLICKED(items->GetCatalog(Data::CatalogIDs::OTHER_GAMES).front()), true);
    SetWins(19);
    EXPECT_FALSE(Shown("OtherGamesButton")) << "a second offer waits for more wins";
    SetWins(30);
    EXPECT_FALSE(Shown("SocialMediaButton"));
}

TEST_F(MainMenuTest, TheLessonLetsOnlyTheTroopsButtonAndWindowsOverItReact) {
    SetWins(3);
    Ui().PlayMainMenuUpgradesTutorial();
    EXPECT_FALSE(Shown("MissionsButton"));
    // The click is swallowed by the filter, so the menu stays open.
    Click("SettingsButton");
    EXPECT_TRUE(IsOpen("MainMenuWindow"));

    Ui().ShowAlertWindow("Title", "Question", "Yes", "No", {}, {}, false);
    Settle();
    Click("Button1");
    EXPECT_FALSE(IsOpen("AlertWindow"));

    // Remembers the current filter, so the last check can tell that it no longer points at the
    // same button.
    const Handle<DefaultButtonCtrl> pointedAt = DefaultButtonCtrl::filter;
    Click("MainMenuWindow/TroopsButton");
    EXPECT_FALSE(IsOpen("MainMenuWindow"));
    EXPECT_NE(DefaultButtonCtrl::filter, pointedAt);
}

TEST_F(MainMenuTest, ALessonWithoutItsButtonLocksNothing) {
    // At 2 wins there is no troops button to point at. A filter set regardless would leave the
    // menu without a usable button.
    SetWins(2);
    Ui().PlayMainMenuUpgradesTutorial();
    EXPECT_FALSE(DefaultButtonCtrl::filter);
    EXPECT_TRUE(Shown("MissionsButton"));

    SetWins(3);
    Ui().PlayMainMenuUpgradesTutorial();
    MainMenuWindowCtrl::instance->Close();
    Settle();
    EXPECT_FALSE(DefaultButtonCtrl::filter);
}

TEST_F(MainMenuTest, TheLessonKeyIsForDevelopersOnly) {
    SetWins(3);
    // Production goes first: there the key must leave the filter empty, which could not be seen
    // once development had set it.
    for (const auto env : {Data::ENVIRONMENT::PRODUCTION, Data::ENVIRONMENT::DEVELOPMENT}) {
        __Config::env = env;
        Input::instance->Post({.type = InputEvent::Type::KEY, .key = Key::H});
        Step();
        EXPECT_EQ(static_cast<bool>(DefaultButtonCtrl::filter), __Config::IsDevelopment());
    }
}

}  // namespace
}  // namespace tarnholt
