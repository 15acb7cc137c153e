/*
 * Drives both forms of the troops window. SetOptions stores the request and calls Init, which
 * starts a delayed sequence that fills the stats panel and raises _isFilled. The upgrades lesson
 * may be asked for before that, so it waits for the flag. Its start and end both go through
 * _isTeaching, which lets the clean-up run once per lesson however the lesson ends.
 */
#include "ui/army/troops_window_ctrl.h"

#include "battle/controller/scene_controller.h"
#include "battle/tutorial/tutorial_controller.h"
#include "core/definitions/items.h"
#include "core/store/local_store.h"
#include "services/ads/mediation_controller.h"
#include "ui/army/deck_contents_ctrl.h"
#include "ui/army/units_stats_component_ctrl.h"
#include "ui/campaign/campaign_lobby_window_ctrl.h"
#include "ui/framework/ui_controller.h"
#include "ui/widgets/default_button_ctrl.h"
#include "ui/widgets/notify_button_ctrl.h"
#include "ui/widgets/tab_component_ctrl.h"

namespace tarnholt {
namespace {

constexpr std::string_view FROM_LOBBY = "campaign_lobby";
constexpr float ARROW_FROM_THE_LEFT = 90;

}  // namespace

void TroopsWindowCtrl::SetOptions(WindowOptions newOptions) {
    ClosableWindowCtrl::SetOptions(std::move(newOptions));
    MediationController::instance->HideBannerAd();
    isMiniWindow = false;
    // Options of another type leave the item and the origin of the last showing in place; only
    // isMiniWindow falls back to false.
    if (const auto* troops = OptionsAs<TroopsWindowOptions>()) {
        _selectedItemId = troops->selectedItemId;
        _fromWindow = troops->fromWindow;
        isMiniWindow = troops->isMiniWindow;
    }
    Init();
}

void TroopsWindowCtrl::Init() {
    instance = this;
    if (!SceneController::instance) return;
    // Cleared before the sequence starts, so that a lesson does not take the panel of an earlier
    // showing for the new one.
    _isFilled = false;
    if (TabComponent) TabComponent->SelectTab(static_cast<int>(_fromWindow == FROM_LOBBY ? Tab::DECK : Tab::TROOPS));
    StartSequence(_Init());
}

Sequence TroopsWindowCtrl::_Init() {
    co_await Seconds(UnitsStatsComponentCtrl::INIT_DELAY);
    if (DeckContents) DeckContents->Init();
    UnitsStatsComponent->Init(UnitsStatsComponentCtrl::Type::TROOP);
    UnitsStatsComponent->SelectItem(_selectedItemId);
    RefreshBadge();
    // Set last, because _PointAtActionButton reads the action button as soon as this is true.
    _isFilled = true;
}

void TroopsWindowCtrl::RefreshBadge() {
    if (TroopsButton) TroopsButton->ShowNotificationComponent(!Items::instance->GetHiringAvailableUnits().empty(), "!");
}

void TroopsWindowCtrl::OnSelectTab() { selectedTab = static_cast<Tab>(TabComponent->selectedTabIndex); }

void TroopsWindowCtrl::OnClickBackButton() {
    const Handle<CampaignLobbyWindowCtrl> lobby = CampaignLobbyWindowCtrl::instance;
    // The way back to the lobby needs its window too, since the mission and location to reopen are
    // read from it.
    if (_fromWindow != FROM_LOBBY || !lobby) return ClosableWindowCtrl::OnClickBackButton();
    Close();
    UIController::instance->ShowMissionsWindow();
    UIController::instance->ShowCampaignLobbyWindow(lobby->mission, lobby->locationType);
}

void TroopsWindowCtrl::PlayUpgradesTutorial() {
    // A second call during a lesson returns here. The flag is raised before the check below
    // because _EndUpgradesTutorial does nothing while it is false.
    if (std::exchange(_isTeaching, true)) return;
    if (!IsOpen()) return _EndUpgradesTutorial();
    StartSequence(_PointAtActionButton());
}

Sequence TroopsWindowCtrl::_PointAtActionButton() {
    while (!_isFilled) co_await NextFrame();
    DefaultButtonCtrl& button = *UnitsStatsComponent->ActionButton;
    // With every other button disabled, a button that cannot be tapped would leave the player
    // stuck, so the lesson ends instead.
    if (!button.IsRunning() || !button.interactable) {
        _EndUpgradesTutorial();
        co_return;
    }
    button.buttonClickedEvents.Connect(this, &TroopsWindowCtrl::_EndUpgradesTutorial);
    UIController::instance->ShowTutorialArrow(button.Object(), ARROW_FROM_THE_LEFT);
    DefaultButtonCtrl::SetDisableAllButtonExcept(&button);
}

// The window has gone by a way that the click filter does not bar, such as the back key.
void TroopsWindowCtrl::OnDisable() {
    // Being disabled without closing does not end the lesson.
    if (isClosing) _EndUpgradesTutorial();
}

void TroopsWindowCtrl::_EndUpgradesTutorial() {
    // A tap on the button may be followed by the closing of the window; the second call finds the
    // flag already lowered and leaves.
    if (!std::exchange(_isTeaching, false) || !UIController::instance) return;
    UIController::instance->HideTutorialArrow();
    UnitsStatsComponent->ActionButton->buttonClickedEvents.Disconnect(this);
    DefaultButtonCtrl::EnableAllButtons();
    if (TutorialController::instance) TutorialController::instance->StopTutorial();
    // This is also reached when the window was not open or the button could not be tapped, so the
    // lesson counts as played then too.
    LocalStore::instance->MarkTutorialAsPlayed(Data::TutorialIDs::UPGRADES);
}

}  // namespace tarnholt
