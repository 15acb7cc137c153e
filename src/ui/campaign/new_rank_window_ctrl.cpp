/*
 * Fills the promotion window from one number, the level in the options. SetOptions stores it, then
 * derives the badge and the cards from it. Making the cards also puts those units in the deck, so
 * showing the window changes the store. The frame is then sized to the number of cards. The map's
 * play button is refreshed once `instance` is set and again once it is cleared.
 */
#include "ui/campaign/new_rank_window_ctrl.h"

#include <fmt/core.h>

#include "core/definitions/items.h"
#include "core/store/local_store.h"
#include "core/store/preference_keys.h"
#include "core/utils/scene_utils.h"
#include "engine/ui/image.h"
#include "engine/ui/layout.h"
#include "ui/army/deck_window_ctrl.h"
#include "ui/army/troops_window_ctrl.h"
#include "ui/army/truck_window_ctrl.h"
#include "ui/campaign/campaign_lobby_window_ctrl.h"
#include "ui/campaign/missions_window_ctrl.h"
#include "ui/framework/ui_controller.h"

namespace tarnholt {
namespace {

void RefreshMap() {
    if (MissionsWindowCtrl::instance) MissionsWindowCtrl::instance->RefreshPlayButton();
}

}  // namespace

void UnlockedUnitItemCtrl::SetData(const UnlockedUnitItemOptions& data) {
    const Data::SceneItemData* unit = Items::instance->GetSceneItemById(data.itemId);
    if (!unit) return;
    Thumb->sprite = UIController::GetSpriteByName(unit->renderData.thumbName);
    Utils::ChangeText(NameText, unit->name);
}

// `instance` is set before RefreshMap runs. Options of another type leave `_level` as it was.
void NewRankWindowCtrl::SetOptions(WindowOptions newOptions) {
    instance = this;
    ClosableWindowCtrl::SetOptions(std::move(newOptions));
    RefreshMap();
    if (const auto* shown = OptionsAs<NewLevelWindowOptions>()) _level = shown->level;
    Utils::ChangeText(RankText, std::to_string(_level));
    const Badge badge = BadgeOf(_level);
    Insignia->SetSprite(fmt::format("campaign/insignia_{}", badge.insignia));
    for (size_t pip = 0; pip < Pips.size(); ++pip) Pips[pip]->SetActive(static_cast<int>(pip) < badge.pips);
    _ShowUnlockedUnits();
}

// Counts from zero after clamping to 1..40, so 0 gets the lowest badge and 41 that of 40. Rank 7
// gives step 6: insignia 6 / 4 + 1 = 2, pips 6 % 4 + 1 = 3.
NewRankWindowCtrl::Badge NewRankWindowCtrl::BadgeOf(int rank) {
    const int step = std::clamp(rank, 1, RANKS_PER_INSIGNIA * INSIGNIA_COUNT) - 1;
    return {step / RANKS_PER_INSIGNIA + 1, step % RANKS_PER_INSIGNIA + 1};
}

void NewRankWindowCtrl::_ShowUnlockedUnits() {
    Utils::ClearAllChildren(*UnlockedUnitsPanel);
    int unlocked = 0;
    for (const int itemId : Items::instance->GetCatalogMembers(Data::CatalogIDs::TROOPS)) {
        const Data::SceneItemData* unit = Items::instance->GetSceneItemById(itemId);
        // The match is exact, so units of lower ranks do not appear again.
        if (!unit || unit->unlockRank != _level) continue;
        UnlockedUnitItem.Instantiate(*UnlockedUnitsPanel).SetData({itemId});
        LocalStore::instance->AddToDeck(itemId);
        ++unlocked;
    }
    const bool anyUnlocked = unlocked > 0;
    _FitUnits(unlocked);
    UnlockedUnits->SetActive(anyUnlocked);
    PraiseText->SetActive(!anyUnlocked);
    if (anyUnlocked) LocalStore::instance->SetData(Keys::NEW_UNIT_UNLOCKED, 1);
}

void NewRankWindowCtrl::_FitUnits(int count) {
    // As many rows as it takes, filled evenly: seven cards stand four and three, not six and one.
    const int rows = std::max(1, (count + MOST_ACROSS - 1) / MOST_ACROSS);
    // Rounded up like the rows: five cards make two rows, three across. With no cards, both counts
    // stay at 1.
    const int across = std::max(1, (count + rows - 1) / rows);
    const Vec2 card{CARD.x, rows > 1 ? LOW_CARD : CARD.y};
    auto& grid = *UnlockedUnitsPanel->Get<GridLayout>();
    grid.cellSize = card;
    grid.columns = across;

    // Each card brings a gap and the last one is taken off: three across are 3 * 110 - 6 = 324.
    const Vec2 cards = Vec2(across, rows) * (card + CARD_GAP) - CARD_GAP;
    const Vec2 around{SHEET_AROUND.left + SHEET_AROUND.right + UNITS_AROUND.left + UNITS_AROUND.right,
                      SHEET_AROUND.top + SHEET_AROUND.bottom + UNITS_AROUND.top + UNITS_AROUND.bottom};
    for (int axis = 0; axis < 2; ++axis) {
        // Three cards need 324 + 266 = 590, just the smallest width. Three rows need 300 + 194 =
        // 494, which is cut to 396.
        Frame->size[axis] = std::clamp(cards[axis] + around[axis], FRAME[axis], LARGEST_FRAME[axis]);
    }
    const Vec2 room = Frame->size - around;
    // The 1 keeps cards from being enlarged. Three rows get 202 of the 300 they need, so they
    // shrink to about 0.67.
    UnlockedUnitsPanel->scale = Vec2(std::min({1.f, room.x / cards.x, room.y / cards.y}));
}

void NewRankWindowCtrl::OnClickOKButton() {
    if (const auto& map = MissionsWindowCtrl::instance; map && map->IsOpen()) {
        // An upgrade bought in the lobby can bring a rank, and the lobby must not outlast the map below it.
        if (CampaignLobbyWindowCtrl::instance) CampaignLobbyWindowCtrl::instance->Close();
        map->Close();
        UIController::instance->ShowMainMenuWindow();
    }
    if (const auto& troops = TroopsWindowCtrl::instance; troops && troops->IsOpen()) troops->Init();
    if (const auto& truck = TruckWindowCtrl::instance; truck && truck->IsOpen()) truck->Init();
    if (const auto& deck = DeckWindowCtrl::instance; deck && deck->IsOpen()) deck->Refresh();
    UIController::instance->RefreshMainMenu();
    Close();
}

void NewRankWindowCtrl::Close() {
    ClosableWindowCtrl::Close();
    // A newer window may already have taken the handle, and closing this one must not empty it.
    if (instance.Get() == this) instance = nullptr;
    RefreshMap();
}

}  // namespace tarnholt
