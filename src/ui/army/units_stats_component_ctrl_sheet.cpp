// What the stats panel says about the selected item.

#include <algorithm>

#include "battle/controller/scene_controller.h"
#include "core/definitions/items.h"
#include "core/localization/localization_controller.h"
#include "core/store/local_store.h"
#include "core/utils/item_rules.h"
#include "core/utils/scene_utils.h"
#include "ui/army/configuration_item_component_ctrl.h"
#include "ui/army/truck_window_ctrl.h"
#include "ui/army/unit_item_button_ctrl.h"
#include "ui/army/units_stats_component_ctrl.h"
#include "ui/framework/ui_controller.h"
#include "ui/theme/controls.h"
#include "ui/widgets/resource_item_ctrl.h"

namespace tarnholt {
namespace {

/// No item has more statistics than this.
constexpr size_t STAT_ROWS = 4;
/// Fewer rows than this stand no further apart.
constexpr float FEWEST_ROWS = 2.8f;

}  // namespace

// Redraws the whole panel from the current selection; with nothing selected it leaves everything
// alone. An id that the definitions do not know leaves the sheet as it was, though the cards are
// still redrawn.
void UnitsStatsComponentCtrl::Refresh() {
    if (_selectedItemId == NO_ITEM) return;
    if (DataList) {
        // A card's Refresh only draws, unlike its SetData, so this loop does not lead back into
        // SelectItem.
        for (UnitItemButtonCtrl* button : DataList->Object().GetAllInChildren<UnitItemButtonCtrl>()) button->Refresh();
    }
    if (type == Type::BOOSTERS) {
        if (const auto* booster = Items::instance->GetBoosterPackItem(_selectedItemId)) _ShowBooster(*booster);
    } else if (const auto* unit = Items::instance->GetSceneItemById(_selectedItemId)) {
        _ShowUnit(*unit);
    }
}

void UnitsStatsComponentCtrl::_ShowBooster(const Data::BoosterPackItemData& booster) {
    // Also puts away the preview of the troop shown before, even when the booster has no prefab of
    // its own.
    ShowArmatureUIPrefab(booster.itemId);
    BoosterPreview->SetActive(true);
    BoosterImage->sprite = UIController::GetSpriteByName(booster.spriteName);

    const int level = LocalStore::instance->GetBoosterLevel(booster.itemId);
    _ShowHeading(booster.name, booster.description, level);
    _ShowStats(level, Data::BoosterPackItemData::TOP_LEVEL);
    // A troop shown earlier on the same panel may have left these on. For the same reason the
    // action button is made visible and interactable again further down.
    for (GameObject* part : {DropCostPanel, UnlockedInfoPanel, NeedPlayerRankPanel}) part->SetActive(false);

    // Null when there is no level after the present one; the trophy notice then takes the place of
    // the action panel.
    const Data::BoosterLevelItemData* next = Utils::GetBoosterLevelItem(booster.itemId, level + 1);
    ActionPanel->SetActive(next);
    TopLevelPanel->SetActive(!next);
    ActionButton->Object().SetActive(true);
    ActionButton->SetInteractable(true);
    if (next) _ShowAction(false, next->cost);
}

void UnitsStatsComponentCtrl::_ShowUnit(const Data::SceneItemData& unit) {
    // Null on a panel built without a preview.
    if (BoosterPreview) BoosterPreview->SetActive(false);
    if (type == Type::TROOP) {
        ShowArmatureUIPrefab(unit.itemId);
    } else if (TruckWindowCtrl::instance) {
        TruckWindowCtrl::instance->OnSelectTruck(unit.itemId);
    }

    const int level = LocalStore::instance->GetItemLevel(unit.itemId);
    _ShowHeading(unit.name, unit.description, level);
    // The number of unit levels in the definitions is the top level, so it also sets how many
    // stars there are.
    _ShowStats(level, static_cast<int>(Items::instance->GetUnitLevels().size()));
    _ShowUnitAction(unit, level);
    _ShowLock(unit);
}

void UnitsStatsComponentCtrl::_ShowHeading(const std::string& name, const std::string& description, int level) {
    Utils::ChangeText(UnitNameText, name);
    Utils::ChangeText(DescriptionText, description);
    // At level 0 the plate is hidden, though its text is still set.
    LevelPanel->SetActive(level > 0);
    LevelText->SetText(std::to_string(level));
}

void UnitsStatsComponentCtrl::_ShowUnitAction(const Data::SceneItemData& unit, int level) {
    const LocalStore& store = *LocalStore::instance;
    const Data::UnitLevelItemData* next = Items::instance->GetUnitLevelItem(level + 1);
    const bool isHired = store.IsTroopHired(unit.itemId);
    // Rank holds back upgrades, not hires. If a hired unit's next level asks for rank 5 and the
    // player has rank 4, the notice with the 5 replaces the button; at rank 5 the button returns.
    // A unit not yet hired is held back by _ShowLock instead.
    const bool needsRank = next && isHired && store.currentRank() < next->unlockRank;

    ActionPanel->SetActive(next);
    TopLevelPanel->SetActive(!next);
    ActionButton->Object().SetActive(next && !needsRank);
    NeedPlayerRankPanel->SetActive(needsRank);
    // Everything below reads the next level, which does not exist at the top. The action panel is
    // already hidden by then, so its old texts do no harm.
    if (!next) return;
    NeedPlayerRankInfoText->SetText(std::to_string(next->unlockRank));
    _ShowAction(!isHired, isHired ? next->cost : unit.hireCost);
}

void UnitsStatsComponentCtrl::_ShowAction(bool isHire, const Data::CostData& price) {
    Utils::ChangeText(ActionLabel, isHire ? "HIRE" : "UPGRADE");
    Theme::SetFinish(*ActionButton, isHire ? Theme::Finish::BRASS : Theme::Finish::GREEN);
    // The third value tells the price whether the player can pay it. SceneController must exist by
    // now, which the card version of SelectItem checks before it accepts a selection.
    CostItem->SetData(
        {price.costType, price.cost, SceneController::instance->IsCostAvailable(price.costType, price.cost)});
}

void UnitsStatsComponentCtrl::_ShowLock(const Data::SceneItemData& unit) {
    const bool isLocked = Utils::IsItemLocked(unit.itemId);
    UnlockedInfoPanel->SetActive(isLocked);
    ActionButton->SetInteractable(!isLocked);
    // Set before the early return, because the cost to deploy is shown for locked and unlocked
    // units alike.
    DropCostPanel->SetActive(unit.cost.Exists());
    DropCostItem->SetData({unit.cost.costType, unit.cost.cost});
    if (!isLocked) return;

    // Tanks are troops, but like trucks they are won in the campaign. Each text is translated whole: the word
    // "Campaign" alone would find the map's header, which is in capitals.
    UnlockedInfoText->SetText(Localize(unit.isVehicle ? "Unlocks at Campaign" : "Unlocks at Player Rank"));
    // One field serves both texts: for a vehicle the number stands beside the campaign wording,
    // for other units beside the player rank.
    UnlockedRankText->SetText(std::to_string(unit.unlockRank));
}

void UnitsStatsComponentCtrl::_ShowStats(int level, int topLevel) {
    using Data::StatType;
    // The order here is the order of the rows from top to bottom.
    const std::pair<ConfigurationItemComponentCtrl*, StatType> bars[] = {{HealthItem, StatType::HEALTH},
                                                                         {DamageItem, StatType::DAMAGE},
                                                                         {RangeItem, StatType::RANGE},
                                                                         {SpeedItem, StatType::SPEED},
                                                                         {DurationItem, StatType::DURATION}};
    std::vector<GameObject*> shown;
    for (const auto& [bar, stat] : bars) {
        bar->SetData(_selectedItemId, stat);
        // SetData comes first because the bar's own active flag is read after it. The flag is the
        // bar's own, so a hidden parent does not make the bar count as missing.
        if (bar->Object().IsActiveSelf()) shown.push_back(&bar->Object());
    }

    // Three bars or fewer leave room for the stars, which then take the last row; with four bars
    // they are hidden.
    LevelStars->SetActive(shown.size() < STAT_ROWS);
    if (LevelStars->IsActiveSelf()) shown.push_back(LevelStars);
    _ShowStars(level, topLevel);

    // The rows that apply close up around the middle.
    const auto count = static_cast<float>(shown.size());
    // The lower bound keeps a few rows from growing too tall, and also avoids a division by zero
    // when no row is shown.
    const float height = 1 / std::max(count, FEWEST_ROWS);
    // Centres the block. Two rows are each 1 / 2.8 = 0.357 high, start at 0.857 and end at 0.143;
    // four rows are 0.25 high and fill the area from 1 to 0.
    float top = (1 + count * height) / 2;
    for (GameObject* row : shown) {
        Theme::Share({0, top - height}, {1, top}).ApplyTo(*row);
        top -= height;
    }
}

void UnitsStatsComponentCtrl::_ShowStars(int level, int topLevel) {
    while (std::ssize(LevelStars->Children()) < topLevel) Theme::AddImage(*LevelStars, "Star", {});
    for (int i = 0; const auto& star : LevelStars->Children()) {
        star->SetActive(i < topLevel);
        // Stars are added when needed and never removed, so a lower top level leaves some over.
        // The index stops here, which hides all the remaining ones, and with a top level of 0 the
        // division below is not reached.
        if (i == topLevel) continue;
        // Holds the left and right edge of the star, not a point: of five stars, the second runs
        // from 0.2 to 0.4.
        const Vec2 span = Vec2(i, i + 1) / static_cast<float>(topLevel);
        Theme::Share({span.x, 0}, {span.y, 1}).ApplyTo(*star);
        // The index moves on in this comparison, so nothing after it may use it for the same star.
        // At level 3 of 5, indices 0 to 2 are filled, 3 and 4 are outlines.
        star->Get<Image>()->SetSprite(i++ < level ? "icons/star" : "army/star_outline");
    }
}

}  // namespace tarnholt
