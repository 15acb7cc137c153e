/*
 * Runs the briefing window between the campaign map and a battle. SetOptions takes over the
 * mission, starts the fade and refreshes the picture, rewards, price and deck. Play is handed to
 * the map window, which must still exist, while the deck and home buttons close both windows
 * before opening the next. The shared coin panel is switched on by Refresh and off by Close.
 */
#include "ui/campaign/campaign_lobby_window_ctrl.h"

#include "core/definitions/items.h"
#include "core/store/local_store.h"
#include "core/store/preference_keys.h"
#include "core/utils/scene_utils.h"
#include "engine/time/tween.h"
#include "ui/army/deck_content_item_ctrl.h"
#include "ui/campaign/campaign_art.h"
#include "ui/campaign/campaign_rules.h"
#include "ui/campaign/missions_window_ctrl.h"
#include "ui/campaign/reward_row.h"
#include "ui/framework/ui_controller.h"
#include "ui/widgets/default_button_ctrl.h"
#include "ui/widgets/notify_button_ctrl.h"

namespace tarnholt {
namespace {

constexpr float FADE_IN_TIME = 0.15f;

void CloseMap() {
    if (MissionsWindowCtrl::instance) MissionsWindowCtrl::instance->Close();
}

}  // namespace

void CampaignLobbyWindowCtrl::SetOptions(WindowOptions newOptions) {
    ClosableWindowCtrl::SetOptions(std::move(newOptions));
    // Options of another type leave the mission of the previous showing in place.
    if (const auto* shown = OptionsAs<CampaignLobbyWindowOptions>()) {
        mission = shown->mission;
        locationType = shown->locationType;
    }
    // Alpha must start at 0 each time, because the cached window was left at 1 by its last fade.
    Object().alpha = 0;
    TweenAlpha(*this, Object(), 1, {.duration = FADE_IN_TIME, .clock = Clock::REAL});
    Refresh();
}

void CampaignLobbyWindowCtrl::Refresh() {
    if (!IsOpen()) return;
    // A mission without a set picture keeps the background already shown.
    if (const Sprite* picture = Campaign::SetPicture(Campaign::SetOf(mission))) BG->sprite = picture;
    LoadMissionDetails();
    RenderDeck();
    NotifyButton->ShowNotificationComponent(LocalStore::instance->GetDataBool(Keys::NEW_UNIT_UNLOCKED), "!");
    WindowController::instance->CoinResourcePanel->SetActive(true);
    WindowController::instance->BackButton->SetActive(true);
}

void CampaignLobbyWindowCtrl::LoadMissionDetails() {
    if (!Items::instance->GetMissionItem(mission)) return;
    Utils::ChangeText(MissionText, std::to_string(mission));
    Utils::ChangeText(PlaceText, Campaign::SetName(Campaign::SetOf(mission)));
    RewardsPanel->ShowMission(mission, locationType);
    PlayButtonResourceItem->SetData(Campaign::FuelPrice());
}

void CampaignLobbyWindowCtrl::RenderDeck() {
    ShowDeck(*TroopsDataList, DeckContentItem, DeckContentItemCtrl::Type::DECK_ITEM_FOR_LOBBY_WINDOW);
}

void CampaignLobbyWindowCtrl::OnClickPlayButton() {
    MissionsWindowCtrl* map = MissionsWindowCtrl::instance.Get();
    // The map's own play button decides whether a start is possible; while it is disabled, this
    // one does nothing.
    if (isClosing || !map || !map->PlayButton->interactable) return;
    // A map that was opened anew on the way back from the deck has selected the next mission, which need not be ours.
    if (map->SelectMission(mission)) map->OnClickPlayButton();
    Close();
}

void CampaignLobbyWindowCtrl::OnClickEditTeamButton() {
    if (isClosing) return;
    CloseMap();
    Close();
    // The mission and location are still readable after Close, since they are members of the
    // cached window.
    UIController::instance->ShowDeckWindow(mission, locationType);
    // Opening the deck counts as having seen the new unit, so the "!" badge is gone at the next
    // refresh.
    LocalStore::instance->SetData(Keys::NEW_UNIT_UNLOCKED, 0);
}

void CampaignLobbyWindowCtrl::OnClickHomeButton() {
    Close();
    CloseMap();
    UIController::instance->ShowMainMenuWindow();
}

// The lobby has no animator, so it goes at once.
void CampaignLobbyWindowCtrl::Close() {
    // A repeated Close must stop here, or it would hide a coin panel that another window may have
    // switched on since.
    if (!IsOpen()) return;
    WindowController::instance->CoinResourcePanel->SetActive(false);
    ClosableWindowCtrl::Close();
}

}  // namespace tarnholt
