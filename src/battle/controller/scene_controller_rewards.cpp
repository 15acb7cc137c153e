/*
 * Moves rewards between the ledger, the player's store and the windows that show them. What is
 * earned or handed out is entered in _ledger first, and Credit runs only on the amounts that
 * TakeRewards returns, so each claim passes through the ledger before it reaches the store.
 */
#include "battle/controller/scene_controller.h"
#include "core/definitions/items.h"
#include "core/item_ids.h"
#include "core/store/local_store.h"

namespace tarnholt {

namespace {

using Data::AchievementIDs::BOMBER_UNLOCK;

// The four counters saturate instead of overflowing, and the unlock ignores the amount. An id that
// is neither a case here nor a booster pack changes nothing.
void Credit(int itemId, int amount) {
    LocalStore& store = *LocalStore::instance;
    switch (itemId) {
        case Data::ResourceIDs::COINS: return store.SetCoinCount(SaturatingAdd(store.coinCount(), amount));
        case Data::ResourceIDs::XP: return store.SetXp(SaturatingAdd(store.xp(), amount));
        case Data::ResourceIDs::FUEL: return store.SetFuelCount(SaturatingAdd(store.fuelCount(), amount));
        case Data::ResourceIDs::CASH: return store.SetCashCount(SaturatingAdd(store.cashCount(), amount));
        case BOMBER_UNLOCK: return store.UnlockBomber();
        default:
            if (std::ranges::count(Data::BoosterPackItemIDs::ALL, itemId)) store.AddBoosterCount(itemId, amount);
    }
}

}  // namespace

void SceneController::AddToEarnedRewards(const RewardTable& rewards) { _ledger.Earn({rewards, {}}); }

void SceneController::AddToEarnedGifts(const RewardTable& gifts) { _ledger.Earn({{}, gifts}); }

void SceneController::CheckAndUpdateEarnedRewards() {
    if (!_ledger.Earned().IsEmpty()) {
        const RewardLedger::Tables earned = _ledger.HandOutEarned();
        Screens().ShowCollectRewardsWindow(earned.rewards, earned.gifts);
    } else if (std::exchange(rankChanged, false)) {
        Screens().ShowNewRankWindow(LocalStore::instance->currentRank());
    }
}

void SceneController::CreditRewards(const RewardTable& rewards) {
    // The rank is compared before and after the whole loop, so several steps up in one call still
    // raise a single flag.
    const int rank = LocalStore::instance->currentRank();
    for (const auto& [id, amount] : _ledger.TakeRewards(rewards)) Credit(id, amount);
    if (LocalStore::instance->currentRank() > rank) rankChanged = true;
}

void SceneController::GrantCrates(int crateId, int count) {
    _ledger.HandOut({{}, {{crateId, count}}});
    Screens().ShowCrateOpenWindow(crateId, count);
}

RewardTable SceneController::OpenCrate(int crateId) {
    // A crate must be taken from the ledger before it opens, and a refusal gives an empty table.
    // OpenCrateAgain makes no such check.
    return _ledger.TakeCrate(crateId) ? OpenCrateAgain(crateId) : RewardTable();
}

RewardTable SceneController::OpenCrateAgain(int crateId) {
    const Data::CrateItemData* crate = Items::instance->GetCrateItem(crateId);
    if (!crate) return {};
    RewardTable cards = crate->GenerateRewards();
    // A crate never unlocks the bomber.
    RewardTable owed = cards;
    // Only the copy loses the unlock. The returned cards may still contain it, and CreditCrateCard
    // skips that id because the ledger holds nothing for it.
    owed.Remove(BOMBER_UNLOCK);
    _ledger.HandOut({owed, {}});
    return cards;
}

void SceneController::CreditCrateCard(int itemId, int count) {
    if (itemId == BOMBER_UNLOCK) return;
    for (const auto& [id, amount] : _ledger.TakeRewards({{itemId, count}})) Credit(id, amount);
}

}  // namespace tarnholt
