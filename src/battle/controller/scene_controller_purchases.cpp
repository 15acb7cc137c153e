/*
 * Sells upgrades, boosters and troops, and sets the price of the extra slot. The purchases follow
 * one pattern: look up the record, let UseCost check and take the price, and only then store the
 * new level or troop. A false result means that nothing was bought or charged. Unit upgrades and
 * hired troops also earn rewards, which are added before the earned rewards are checked.
 */
#include "battle/controller/scene_controller.h"
#include "core/definitions/items.h"
#include "core/item_ids.h"
#include "core/sound/sound_controller.h"
#include "core/store/local_store.h"
#include "core/utils/item_rules.h"
#include "services/analytics/analytics_controller.h"

namespace tarnholt {

namespace {

// The price in coins when the mission pays no coins that a share could be taken from.
constexpr int BASE_SLOT_PRICE = 5;
constexpr int SLOT_PERCENT_OF_REWARD = 20;

void AnnounceUpgrade(const std::string& eventName) {
    AnalyticsController::Track(eventName);
    SoundController::instance->PlaySoundEffect("upgrade", false, 1);
}

}  // namespace

bool SceneController::UpgradeItem(int itemId) {
    LocalStore& store = *LocalStore::instance;
    const int level = store.GetItemLevel(itemId);
    // The top level ends here, before any cost is taken. With 10 levels, a unit at 9 can still
    // rise and one at 10 cannot.
    if (level >= static_cast<int>(Items::instance->GetUnitLevels().size())) return false;

    // Dereferenced without a check: this relies on a record for each level up to the size of the
    // list.
    const Data::UnitLevelItemData& next = *Items::instance->GetUnitLevelItem(level + 1);
    // The window's name goes along with the cost, so that a shop opened for lack of funds knows
    // where the player came from.
    const char* window = Screens().IsTroopsWindowMiniOpen() ? "troops_window_mini" : "troops_window";
    if (!UseCost(next.cost.costType, next.cost.cost, window)) {
        // A player who cannot pay could never finish the lesson.
        store.MarkTutorialAsPlayed(Data::TutorialIDs::UPGRADES);
        return false;
    }
    store.SetItemLevel(itemId, level + 1);
    AddToEarnedRewards(next.rewards);
    CheckAndUpdateEarnedRewards();
    AnnounceUpgrade("units_upgrade");
    return true;
}

bool SceneController::UpgradeBooster(int boosterId) {
    const Data::BoosterPackItemData* booster = Items::instance->GetBoosterPackItem(boosterId);
    if (!booster) return false;
    const int level = LocalStore::instance->GetBoosterLevel(boosterId);
    const Data::BoosterLevelItemData* next = Utils::GetBoosterLevelItem(boosterId, level + 1);
    // A missing record means there is no higher level. It is tested first, so that nothing is
    // charged for it.
    if (!next || !UseCost(next->cost.costType, next->cost.cost, "troops_window")) return false;
    LocalStore::instance->SetBoosterLevel(boosterId, level + 1);
    AnnounceUpgrade(booster->name + "_upgrade");
    return true;
}

// The price is hireCost, paid once for the troop, and not the cost that is paid for dropping the
// unit in battle.
bool SceneController::HireTroop(int itemId) {
    const Data::SceneItemData* unit = Items::instance->GetSceneItemById(itemId);
    if (!unit || !UseCost(unit->hireCost.costType, unit->hireCost.cost, "troops_window")) return false;
    LocalStore::instance->HireTroop(itemId, true);
    AddToEarnedRewards(unit->hireRewards);
    CheckAndUpdateEarnedRewards();
    return true;
}

Data::CostData SceneController::GetSlotPurchaseCost(int mission) const {
    const RewardTable rewards = Items::instance->GetRewardsFromMission(mission, Data::MissionType::CAMPAIGN);
    const int* coins = rewards.Find(Data::ResourceIDs::COINS);
    // Multiplying before dividing keeps the precision: 48 coins give 960 / 100 = 9, while 48 / 100
    // would already be 0. The share is rounded down, so a reward of 4 coins makes a price of 0.
    // The saturating product keeps a huge reward from overflowing.
    const int price = coins ? SaturatingMultiply(*coins, SLOT_PERCENT_OF_REWARD) / 100 : BASE_SLOT_PRICE;
    return {Data::ResourceIDs::COINS, price};
}

}  // namespace tarnholt
