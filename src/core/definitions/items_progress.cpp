/*
 * Combines the item definitions with the player's saved progress to work out mission payouts and
 * which units are open for use, upgrade or hiring. Definitions come from the lookups of Items, and
 * wins, levels and rank come from LocalStore::instance, which must exist before these methods are
 * called. Nothing is cached, so an answer reflects the store at the moment of the call.
 */
#include <cmath>

#include "core/config.h"
#include "core/definitions/items.h"
#include "core/store/local_store.h"
#include "core/utils/item_rules.h"

namespace tarnholt {

using namespace Data;

namespace {

constexpr float BOSS_REWARD_GROWTH = 1.6f;
/// From this mission on, rewards are paid without the bonus that the import adds.
constexpr int FIRST_PLAIN_MISSION = 151;

// Compounds the growth once per level above 1 and rounds down after each step. At level 4 an
// amount of 5 becomes 8, 12 and then 19, where rounding once at the end would give 20. Level 1
// leaves the amounts as they are.
RewardTable RaisedToBossLevel(const RewardTable& rewards, int level) {
    RewardTable raised;
    for (auto [id, amount] : rewards) {
        for (int step = 1; step < level; ++step)
            amount = ToInt(std::floor(static_cast<float>(amount) * BOSS_REWARD_GROWTH));
        raised.Add(id, amount);
    }
    return raised;
}

// Divides the import bonus back out and rounds up. With a multiplier of 0.25, 10 becomes 8 and 11
// becomes 9.
RewardTable WithoutBonus(const RewardTable& rewards) {
    RewardTable plain;
    for (const auto& [id, amount] : rewards) {
        plain.Add(id, ToInt(std::ceil(static_cast<float>(amount) / (1 + __Config::rewardsMultiplier))));
    }
    return plain;
}

// Wins are looked up per location but compared with the mission number itself, so a stored value
// of 12 marks mission 12 and the lower ones of that location as won.
bool IsWon(const Items& items, int mission) {
    return LocalStore::instance->GetWins(items.GetLocationType(mission)) >= mission;
}

std::vector<int> UnlockedOf(std::vector<int> itemIds) {
    std::erase_if(itemIds, Utils::IsItemLocked);
    return itemIds;
}

}  // namespace

// For BOSSES the mission argument is a boss id, and the rewards grow with the stored boss level. A
// campaign mission pays rewards until it is won and subRewards afterwards, so ask before recording
// a win to get the first payout. Other types give an empty table.
RewardTable Items::GetRewardsFromMission(int mission, MissionType missionType) const {
    if (missionType == MissionType::BOSSES) {
        const int level = LocalStore::instance->GetBossLevel(mission);
        const BossItemData* boss = GetBossItem(mission);
        return boss ? RaisedToBossLevel(boss->rewards, level) : RewardTable();
    }
    const MissionItemData* record = missionType == MissionType::CAMPAIGN ? GetMissionItem(mission) : nullptr;
    if (!record) return {};
    const RewardTable& rewards = IsWon(*this, mission) ? record->subRewards : record->rewards;
    return mission < FIRST_PLAIN_MISSION ? rewards : WithoutBonus(rewards);
}

// Gives nullptr for an unknown mission and also for one already won, so gifts are offered for a
// first win.
const RewardTable* Items::GetGiftsFromMission(int mission) const {
    const MissionItemData* record = GetMissionItem(mission);
    return record && !IsWon(*this, mission) ? &record->gifts : nullptr;
}

std::vector<int> Items::GetUnlockedUnits() const { return UnlockedOf(GetCatalog(CatalogIDs::TROOPS)); }

std::vector<int> Items::GetUnlockedTrucks() const { return UnlockedOf(GetCatalog(CatalogIDs::TRUCKS)); }

std::vector<int> Items::GetUpgradeAvailableUnits() const {
    std::vector<int> units = UnlockedOf(GetRecruitableUnits());
    std::erase_if(units, [this](int unit) {
        // The entry for the level after the current one decides: a unit at level 3 is judged by
        // the unlockRank of entry 4. Without such an entry the unit has no further upgrade and is
        // dropped.
        const UnitLevelItemData* next = GetUnitLevelItem(LocalStore::instance->GetItemLevel(unit) + 1);
        return !next || LocalStore::instance->currentRank() < next->unlockRank;
    });
    return units;
}

std::vector<int> Items::GetHiringAvailableUnits() const {
    std::vector<int> units = UnlockedOf(GetRecruitableUnits());
    std::erase_if(units, [](int unit) { return LocalStore::instance->IsTroopHired(unit); });
    return units;
}

}  // namespace tarnholt
