/*
 * Runs the main menu: opening it makes it the current instance, and Refresh works out from saved
 * progress which buttons show. Wins in the first location unlock features, and saved flags retire
 * prompts that have been followed. Tap handlers either close the menu before opening another
 * window or leave it open beneath. The upgrades lesson locks the menu onto the troops button;
 * _lessonListener marks it as running, and both ways out of it go through _StopPointing.
 */
#include "ui/main_menu/main_menu_window_ctrl.h"

#include <algorithm>

#include "battle/tutorial/tutorial_controller.h"
#include "core/config.h"
#include "core/definitions/items.h"
#include "core/sound/sound_controller.h"
#include "core/store/local_store.h"
#include "core/store/preference_keys.h"
#include "core/utils/scene_utils.h"
#include "engine/input/input.h"
#include "engine/platform/log.h"
#include "services/ads/ad_controller.h"
#include "services/ads/mediation_controller.h"
#include "services/analytics/analytics_controller.h"
#include "services/cloud/game_services_controller.h"
#include "ui/framework/ui_controller.h"
#include "ui/theme/controls.h"
#include "ui/widgets/notify_button_ctrl.h"
#include "ui/widgets/resource_panel_ctrl.h"

namespace tarnholt {
namespace {

// The wins in the first location from which each button shows.
constexpr int TROOPS_WINS = 3;
constexpr int RATE_WINS = 5;
constexpr int SHOP_WINS = 7;
constexpr int FIRST_OFFER_WINS = 8;
constexpr int SHARE_WINS = 15;
constexpr int VERSUS_WINS = 20;
constexpr int LATER_OFFER_WINS = 20;
constexpr int LOCATIONS_WINS = 25;
constexpr int SOCIAL_WINS = 25;

// The refuel button shows below this count, so at 1 but not at 2.
constexpr int LOW_FUEL = 2;

// Wins in other locations do not count towards any of the thresholds above.
int Wins() { return LocalStore::instance->GetWins(Data::LocationType::LOCATION_1); }

bool IsSet(std::string_view flag) { return LocalStore::instance->GetDataBool(flag); }

bool IsGamesService(ConnectionStatus status) {
    // With no games service at all, the answer is false for every status.
    return GameServicesController::instance && GameServicesController::instance->connectionStatus == status;
}

// Walks the catalogue in order for an offer not yet tapped that has a store link. One tapped offer
// raises the bar for those after it: with 10 wins the first offer shows, but once it is tapped the
// next waits for 20.
bool HasOfferToShow() {
    int needed = FIRST_OFFER_WINS;
    for (const int offerId : Items::instance->GetCatalog(Data::CatalogIDs::OTHER_GAMES)) {
        if (Wins() < needed) return false;
        const Data::OtherGamesItemData* offer = Items::instance->GetOtherGameItem(offerId);
        if (IsSet(Keys::OTHER_GAME_CLICKED(offerId))) {
            needed = LATER_OFFER_WINS;
        } else if (offer && !offer->googlePlayLink.empty()) {
            return true;
        }
    }
    return false;
}

void EndLesson() {
    if (TutorialController::instance) TutorialController::instance->StopTutorial();
}

}  // namespace

bool MainMenuWindowCtrl::IsShopUnlocked() { return Wins() >= SHOP_WINS; }

void MainMenuWindowCtrl::OnCreate() {
    LocalStore::instance->OnRankSetEvent.Connect(this, &MainMenuWindowCtrl::RefreshUserProfile);
}

void MainMenuWindowCtrl::SetOptions(WindowOptions newOptions) {
    // Set before the base class runs, so that code called from there already finds this menu as
    // the current one.
    instance = this;
    ClosableWindowCtrl::SetOptions(std::move(newOptions));
    MediationController::instance->HideBannerAd();
    SoundController::instance->PlayBGMIfNotExists();
    Refresh();
    // The lesson hides these two buttons and nothing in Refresh brings them back, so each opening
    // has to.
    MissionsButton->SetActive(true);
    DailyRewardsButton->Object().SetActive(true);
}

// The lesson key is a developer's: in a player's hands a stray press would lock the menu on the troops button.
void MainMenuWindowCtrl::Update() {
    if (__Config::IsDevelopment() && Input::instance->WasPressed(Key::H)) PlayUpgradesTutorial();
}

void MainMenuWindowCtrl::Refresh() {
    // The fuel panel is not part of this window and may not exist.
    if (ResourcePanelCtrl::fuelResourceInstance) ResourcePanelCtrl::fuelResourceInstance->Refresh();
    RefreshUserProfile();
    RefreshDailyRewards();
    _RefreshFeatures();
    _RefreshPrompts();
    RefreshOtherGamesButton();
}

void MainMenuWindowCtrl::_RefreshFeatures() {
    ShopButton->SetActive(IsShopUnlocked());
    SpinWheelButton->SetActive(IsShopUnlocked());
    TruckButton->Object().SetActive(IsShopUnlocked());
    TroopsButton->Object().SetActive(Wins() >= TROOPS_WINS);
    LocationsButton->SetActive(Wins() >= LOCATIONS_WINS);
    // Only in development is there a match to be had.
    MultiplayerButton->SetActive(__Config::IsDevelopment());

    const size_t upgradable = Items::instance->GetUpgradeAvailableUnits().size();
    // The badge carries the number of units that can be upgraded, and is off at zero.
    TroopsButton->ShowNotificationComponent(upgradable > 0, std::to_string(upgradable));
    TruckButton->ShowNotificationComponent(false);
}

void MainMenuWindowCtrl::_RefreshPrompts() {
    const int wins = Wins();
    PVPButton->SetActive(wins >= VERSUS_WINS && !IsSet(Keys::VERSUS_CLICKED));
    RateButton->SetActive(wins >= RATE_WINS && !IsSet(Keys::RATED_APP));
    // Stays until every one of the social flags is set; having followed a single channel does not
    // retire it.
    SocialMediaButton->SetActive(wins >= SOCIAL_WINS && !std::ranges::all_of(Keys::SOCIAL_FLAGS, IsSet));
    ShareButton->SetActive(wins >= SHARE_WINS && !IsSet(Keys::SHARED_APP));
    FuelRewardAdButton->Object().SetActive(LocalStore::instance->fuelCount() < LOW_FUEL);
    GPGLoginButton->SetActive(false);
    LeaderboardButton->SetActive(!__Config::buildForAlternativeStore && IsGamesService(ConnectionStatus::CONNECTED));
}

void MainMenuWindowCtrl::RefreshUserProfile() {
    const LocalStore& store = *LocalStore::instance;
    NicknameText->SetText(store.nickname());
    Utils::ChangeText(RankLabel, "RANK");
    RankText->SetText(std::to_string(store.currentRank()));
    // An avatar id without a unit leaves the picture as it was.
    if (const Data::SceneItemData* unit = Items::instance->GetSceneItemById(store.avatar())) {
        AvatarImage->sprite = UIController::GetSpriteByName(unit->renderData.avatar);
    }
}

void MainMenuWindowCtrl::RefreshDailyRewards() {
    // Only -1 means that nothing is ready; 0 is a reward like the others and puts up the mark.
    DailyRewardsButton->ShowNotificationComponent(LocalStore::instance->GetDailyRewardReadyForCollect() != -1, "!");
}

void MainMenuWindowCtrl::RefreshOtherGamesButton() { OtherGamesButton->SetActive(HasOfferToShow()); }

void MainMenuWindowCtrl::PlayUpgradesTutorial() {
    // A lesson is running already. Connecting again would overwrite the stored connection, and the
    // first could no longer be cut.
    if (_lessonListener != Connection::NONE) return;
    auto& button = *TroopsButton->Object().Get<DefaultButtonCtrl>();
    // Without an open menu and a running troops button there is nothing to point at, and locking
    // the other buttons would leave the player stuck.
    if (!IsOpen() || !button.IsRunning()) return EndLesson();

    DailyRewardsButton->Object().SetActive(false);
    MissionsButton->SetActive(false);
    _lessonListener = button.buttonClickedEvents.Connect(this, &MainMenuWindowCtrl::OnClickToopsButtonListener);
    UIController::instance->ShowTutorialArrow(button.Object(), 0);
    // Has to be undone by EnableAllButtons, which is why each way out of the lesson passes through
    // _StopPointing.
    DefaultButtonCtrl::SetDisableAllButtonExcept(&button);
}

void MainMenuWindowCtrl::OnClickToopsButtonListener() {
    // Also clears _lessonListener, so an OnDisable that follows takes the lesson for finished here
    // and does not stop the tutorial.
    _StopPointing();
    if (TutorialController::instance) TutorialController::instance->PlayTutorialUpgradesStep2();
}

// The menu has gone by another way than the troops button.
void MainMenuWindowCtrl::OnDisable() {
    // The UI controller can be gone before the menu is, and _StopPointing needs it.
    if (_lessonListener == Connection::NONE || !UIController::instance) return;
    _StopPointing();
    EndLesson();
}

void MainMenuWindowCtrl::_StopPointing() {
    UIController::instance->HideTutorialArrow();
    auto& button = *TroopsButton->Object().Get<DefaultButtonCtrl>();
    // Cuts the connection and resets the field in one step, which lets the lesson be started again
    // later.
    button.buttonClickedEvents.Disconnect(std::exchange(_lessonListener, Connection::NONE));
    DefaultButtonCtrl::EnableAllButtons();
}

void MainMenuWindowCtrl::OnClickMissionsButton() {
    Close();
    UIController::instance->ShowMissionsWindow();
}

void MainMenuWindowCtrl::OnClickLocationsButton() {
    Close();
    UIController::instance->ShowLocationsWindow();
}

void MainMenuWindowCtrl::OnClickMultiplayerButton() {
    Close();
    UIController::instance->ShowMultiplayerWindow();
}

void MainMenuWindowCtrl::OnClickProfilePanel() {
    Close();
    UIController::instance->ShowProfileWindow();
}

void MainMenuWindowCtrl::OnClickShopButton() {
    Close();
    UIController::instance->ShowShopWindow(-1, "main_menu");
}

void MainMenuWindowCtrl::OnClickSpinWheelButton() {
    Close();
    UIController::instance->ShowSpinWheelWindow(Data::SpinWheelIDs::LUCKY_SPIN);
}

void MainMenuWindowCtrl::OnClickTroopsButton() {
    Close();
    UIController::instance->ShowTroopsWindow("");
}

void MainMenuWindowCtrl::OnClickTruckButton() {
    Close();
    UIController::instance->ShowTruckWindow();
}

void MainMenuWindowCtrl::OnClickDailyRewardsButton() {
    Close();
    UIController::instance->ShowDailyRewardsWindow();
}

void MainMenuWindowCtrl::OnClickSettingsButton() {
    // Development builds open the mediation debug suite in place of the settings, and the menu
    // stays open.
    if (__Config::IsDevelopment()) return MediationController::instance->ShowDebugSuite();
    Close();
    UIController::instance->ShowSettingsWindow();
}

// This and the four handlers below leave the menu open, unlike those above that close it first.
void MainMenuWindowCtrl::OnClickRateButton() { UIController::instance->ShowRateAppWindow(); }

void MainMenuWindowCtrl::OnClickShareButton() { UIController::instance->ShowShareAppWindow(); }

void MainMenuWindowCtrl::OnClickFuelRewardAdButton() { UIController::instance->ShowFuelRewardAdWindow(); }

void MainMenuWindowCtrl::OnClickPVPWindow() { UIController::instance->ShowPVPWindow(); }

void MainMenuWindowCtrl::OnClickSocialMediaButton() { UIController::instance->ShowSocialMediaWindow(); }

// With no offer left the menu stays, or the player would be left with no window at all.
void MainMenuWindowCtrl::OnClickOtherGamesButton() {
    for (const int offerId : Items::instance->GetCatalog(Data::CatalogIDs::OTHER_GAMES)) {
        // Skips the offers already tapped, so the window opens on the first one left in catalogue
        // order.
        if (IsSet(Keys::OTHER_GAME_CLICKED(offerId))) continue;
        Close();
        return UIController::instance->ShowOtherGamesWindow(offerId);
    }
}

void MainMenuWindowCtrl::OnClickGPGLoginButton() {
    // A login under way is left to finish, and the tap is not tracked.
    if (IsGamesService(ConnectionStatus::CONNECTING)) return;
    // The answer may come after the menu has closed, so the callback goes through the UI
    // controller, which tests for a menu, and does not capture this one.
    GameServicesController::instance->Login([](bool) { UIController::instance->RefreshMainMenu(); }, false);
    AnalyticsController::Track("tap_gpg_login_button");
}

void MainMenuWindowCtrl::OnClickLeaderboardButton() {
    GameServicesController::instance->ShowLeaderboardUI("Highest XP");
}

void MainMenuWindowCtrl::OnClickAdButton() {
    AdController::instance->ShowRewardAd([] { Log::Info("Ad Show Success"); }, "Ad Button");
}

}  // namespace tarnholt
