/*
 * Fills the records for shop offers, crates, daily rewards, the spin wheel, other games and
 * achievements, and rolls the contents of a crate. Loading copies fields from the reader, with
 * test environments shortening reward cooldowns. A crate roll first adds the guaranteed entries
 * and then draws from the random candidates, summing amounts that fall on the same id.
 */
#include "core/definitions/offer_data.h"

#include "core/config.h"
#include "core/definitions/item_reader.h"
#include "core/item_ids.h"
#include "core/utils/date_time.h"
#include "engine/base/random.h"

namespace tarnholt::Data {

namespace {

constexpr int DEFAULT_RANDOM_ITEMS = 2;
// The divisor for cooldowns in a test environment. If a test day lasts 60 seconds the factor is
// 1440, and a cooldown of 7200 seconds becomes 5. The configured day must not exceed a real one,
// or the factor is 0.
constexpr int TEST_SPEED_UP = Utils::SECONDS_PER_DAY / __Config::secondsRegardingDayForTest;

// Feeds the boosters given so far back in as exclusions, so each pass yields a new one. If count
// exceeds the number of boosters, it stops after giving each once.
void AddDifferentBoosters(RewardTable& contents, int count) {
    std::vector<int> given;
    while (std::ssize(given) < count) {
        const int booster = CrateItemData::GetBoosterPack(given);
        if (booster == -1) return;
        given.push_back(booster);
        contents.Accumulate(booster, 1);
    }
}

/// More than half of the base, and at most all of it.
int RollAmount(int base) { return base > 0 ? base - Random::Rules().Int(0, base - base / 2) : 0; }

}  // namespace

void ShopItemData::SetData(const ItemReader& item) {
    itemId = item.Id();
    name = item.Text("C.n");
    description = item.Text("C.dsc");
    centerText = item.Text("C.ctrt");
    spriteName = item.String("C.spn");
    prefabName = item.String("C.pn");
    discount = item.Int("C.disc", -1);
    isBestDeal = item.Bool("C.ibd");
    cost = item.Cost("C.c");
    rewards = item.Pairs("C.r");
    gifts = item.Pairs("C.g");
    linkedRewardItems = item.Pairs("C.lri");
    analyticsEventName = item.String("AN.aen");
}

void CrateItemData::SetData(const ItemReader& item) {
    itemId = item.Id();
    guaranteed = item.Pairs("C.grnt");
    numberOfRandomItems = item.Int("C.nri", DEFAULT_RANDOM_ITEMS);
    randomItems = item.Pairs("C.rnd");
    spriteName = item.Text("C.spn");
}

RewardTable CrateItemData::GenerateRewards() const {
    RewardTable contents;
    for (const auto& [id, amount] : guaranteed) {
        if (id == BoosterPackItemIDs::ATTACK_2X) {
            AddDifferentBoosters(contents, amount);
        } else {
            contents.Accumulate(id, amount);
        }
    }
    // Drawing works on a copy, so the definition keeps its full candidate list for the next
    // opening.
    RewardTable candidates = randomItems;
    // Ends early when the candidates run out, which also keeps the draw from an empty range.
    for (int pick = 0; pick < numberOfRandomItems && !candidates.empty(); ++pick) {
        const auto [id, base] = candidates.PairAt(Random::Rules().Int(0, static_cast<int>(candidates.size())));
        // Removal prevents a second draw of the same id in one opening. The id and base were
        // copied out beforehand and stay usable.
        candidates.Remove(id);
        // A base of 10 adds from 6 to 10, on top of any guaranteed amount of the same id.
        contents.Accumulate(id, RollAmount(base));
    }
    return contents;
}

// The order of BoosterPackItemIDs::ALL decides which booster comes first, so the choice is not
// random.
int CrateItemData::GetBoosterPack(std::span<const int> excluded) {
    for (const int booster : BoosterPackItemIDs::ALL) {
        if (std::ranges::count(excluded, booster) == 0) return booster;
    }
    return -1;
}

void DailyRewardItemData::SetData(const ItemReader& item) {
    itemId = item.Id();
    name = item.Text("C.n");
    prefabName = item.String("C.pn");
    unlockRank = item.Int("C.ur");
    rewards = item.Pairs("C.r");
    gifts = item.Pairs("C.g");
    // Keeps the ids and leaves out their amounts.
    linkedRewards = item.Keys("C.lri");
    // Whole-number division: in a test environment, a cooldown shorter than the factor becomes 0.
    time = item.Int("C.t") / (__Config::IsTestEnvironment() ? TEST_SPEED_UP : 1);
    oneTimeUse = item.Bool("C.otu");
    showTimer = item.Bool("C.st", true);
}

void SpinWheelItemData::SetData(const ItemReader& item) {
    itemId = item.Id();
    rewards = item.Pairs("C.r");
}

void OtherGamesItemData::SetData(const ItemReader& item) {
    itemId = item.Id();
    name = item.Text("C.n");
    description = item.Text("C.dsc");
    rewards = item.Pairs("C.lri");
    googlePlayLink = item.String("C.gpl");
    iosLink = item.String("C.iosl");
    thumb = item.String("C.th");
}

void AchievementItemData::SetData(const ItemReader& item) {
    itemId = item.Id();
    name = item.Text("C.n");
    linkedRewardItems = item.Pairs("C.lri");
}

}  // namespace tarnholt::Data
