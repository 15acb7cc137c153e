/*
 * Fills and updates the HUD's two sets of battle buttons: the item bar, made from the player's
 * deck plus the gas mask, and the booster panel. LoadItemButtons() has to run first, since the
 * other item methods work on the list and the mask button that it leaves behind. Clicks go on to
 * the battle controller, and the buttons are then refreshed from its state. Booster buttons are
 * made on first need and kept by id, so later loads only give them new data.
 */
#include <algorithm>

#include "battle/controller/scene_controller.h"
#include "core/definitions/items.h"
#include "core/store/local_store.h"
#include "core/utils/scene_utils.h"
#include "ui/framework/ui_controller.h"
#include "ui/hud/booster_pack_item_button_ctrl.h"
#include "ui/hud/booster_pack_item_ctrl.h"
#include "ui/hud/game_overlay_window_ctrl.h"
#include "ui/hud/item_button_ctrl.h"
#include "ui/theme/elements.h"

namespace tarnholt {

using Data::SceneItemIDs::MASK;

namespace {

/// The stored count of a booster that the player is not offered.
constexpr int WITHHELD = -1;
/// The mask's button shows only when it is urgent.
constexpr float MASK_SWELL = 0.08f;
constexpr float MASK_PULSE_TIME = 0.5f;

}  // namespace

void GameOverlayWindowCtrl::LoadItemButtons() {
    Utils::ClearAllChildren(*BottomContainer);
    // The old buttons have just been removed from the container, so their handles go too before
    // new ones are collected.
    _itemButtons.clear();
    std::vector<int> itemIds = LocalStore::instance->GetDeck();
    // itemIds is a copy, so the stored deck does not gain the mask. The mask has to come last:
    // buttonMask is taken from the back of the list below.
    itemIds.push_back(MASK);
    for (const int itemId : itemIds) {
        ItemButtonCtrl& button =
            BottomContainer->Instantiate("ItemButton_" + std::to_string(itemId), ItemButtonCtrl::Build);
        button.SetData(itemId);
        _itemButtons.emplace_back(&button);
    }
    buttonMask = _itemButtons.back();
    // Hidden until RefreshItemButtons() finds gas in the battle.
    buttonMask->Object().SetActive(false);
    Theme::MakePulse(*buttonMask->Container, MASK_SWELL, MASK_PULSE_TIME);
}

ItemButtonCtrl* GameOverlayWindowCtrl::GetItemButton(int itemId) const {
    const auto found = std::ranges::find(_itemButtons, itemId, [](const auto& button) { return button->itemId; });
    return found == _itemButtons.end() ? nullptr : found->Get();
}

GameObject* GameOverlayWindowCtrl::FindItemButton(int itemId) {
    const ItemButtonCtrl* button = GetItemButton(itemId);
    return button ? &button->Object() : nullptr;
}

void GameOverlayWindowCtrl::RefreshItemButtons() {
    const SceneController& battle = *SceneController::instance;
    if (!battle.warStarted) return;
    // Gas from either side calls for the mask, and the button goes away once the player's mask is
    // on. Before the war starts the guard above leaves it as it is.
    buttonMask->Object().SetActive((battle.isGasAttackEnemy || battle.isGasAttackUser) && !battle.isMaskActivatedUser);
    for (const auto& button : _itemButtons) button->RefreshState();
    SniperUserIndicator->SetActive(battle.userSniperPresence);
    SniperEnemyIndicator->SetActive(battle.enemySniperPresence);
}

// The button passed as the filter gets true and the others false; with null, every button gets
// false.
void GameOverlayWindowCtrl::DeactivateAllItemButtons(const ItemButtonCtrl* filter) {
    for (const auto& button : _itemButtons) button->ChangeState(button.Get() == filter);
}

// The mask's button is hidden here as well, since its id is not the soldier's.
// RefreshItemButtons() can bring back only the mask.
void GameOverlayWindowCtrl::LoadForTutorialSoldiersStep1() {
    for (const auto& button : _itemButtons) button->Object().SetActive(button->itemId == Data::SceneItemIDs::SOLDIER);
}

void GameOverlayWindowCtrl::StartProgressForPrepare(int itemId) {
    if (ItemButtonCtrl* button = GetItemButton(itemId)) button->StartProgressForPrepare();
}

void GameOverlayWindowCtrl::OnClickItemButton(const ItemButtonCtrl& button) {
    // A drag item is only made ready here and is placed by a later drag; the others are dropped at
    // once. The refresh comes after both, so that the bar shows the state that the request left.
    if (button.IsDragItem()) {
        SceneController::instance->ReadyDragAndDropUnit(button.itemId);
    } else {
        SceneController::instance->DropUnit(button.itemId);
    }
    RefreshItemButtons();
}

void GameOverlayWindowCtrl::OnClickSpecialItemButton(int itemId) { SceneController::instance->DropUnit(itemId); }

void GameOverlayWindowCtrl::LoadBoosterPackButtons() {
    bool isAnyOffered = false;
    if (SceneController::instance->warStarted && _AreExtrasOffered()) {
        for (const int boosterId : Items::instance->GetCatalog(Data::CatalogIDs::BOOSTERS)) {
            const int count = LocalStore::instance->GetBoosterCount(boosterId);
            // This test comes before the map is touched, so a withheld booster gets no entry. A
            // count of 0 passes: that booster is offered, and its button shows the plus sign.
            if (count == WITHHELD) continue;
            // For a new id the map inserts a null pointer. The reference lets the branch below
            // store the created button straight in the map, so the next load finds it and only
            // updates it.
            BoosterPackItemCtrl*& button = _boosterPackInstances[boosterId];
            if (button) {
                button->SetData({boosterId, count});
            } else {
                button = UIController::instance->CreateBoosterPackItem(*BoosterPacksPanel, boosterId, count)
                             .Get<BoosterPackItemCtrl>();
            }
            isAnyOffered = true;
        }
    }
    // Without an offered booster, or before the war starts, the whole panel is hidden; buttons
    // made earlier stay in the map.
    BoosterPacksPanel->SetActive(isAnyOffered);
}

BoosterPackItemCtrl* GameOverlayWindowCtrl::GetBoosterItem(int boosterId) const {
    const auto found = _boosterPackInstances.find(boosterId);
    return found == _boosterPackInstances.end() ? nullptr : found->second;
}

GameObject* GameOverlayWindowCtrl::FindBoosterButton(int boosterId) {
    const BoosterPackItemCtrl* button = GetBoosterItem(boosterId);
    // A button in a hidden panel counts as not found, so the caller does not get an object that
    // cannot be seen.
    return button && BoosterPacksPanel->IsActiveSelf() ? &button->Object() : nullptr;
}

void GameOverlayWindowCtrl::StartBoosterTimer(int boosterId) {
    if (BoosterPackItemCtrl* button = GetBoosterItem(boosterId)) button->StartTimer();
}

void GameOverlayWindowCtrl::RefreshBoosterPackItemButtonsCount() {
    for (BoosterPackItemButtonCtrl* button : BoosterPackItemButtons) button->RefreshText();
}

}  // namespace tarnholt
