/*
 * Checks the loaded items against assumptions that the game's code makes about them, such as fixed
 * ids, counts and ranks. CheckRules binds the items and the problem list into one Rules object and
 * runs its five groups of checks in turn. Most findings go through Require, which records a broken
 * rule and carries on, so one does not hide the next. Lookups may return null, so the conditions
 * test the pointer before they read through it.
 */
#include <fmt/core.h>

#include <algorithm>

#include "core/definitions/items.h"
#include "core/item_ids.h"
#include "core/utils/text.h"
#include "drive/check/check.h"
#include "ui/framework/ui_controller.h"
#include "ui/shop/shop_ids.h"

namespace tarnholt {
namespace {

namespace Unit = Data::SceneItemIDs;

constexpr int MISSION_COUNT = 320;
constexpr int MISSIONS_OF_FIRST_LOCATION = 70;
constexpr int DEVELOPER_BOSS = 554;
constexpr int BOMBER_UNLOCK = 545;
constexpr size_t LOCATION_PREFIX_LENGTH = 9;
constexpr size_t WHEEL_SLOTS = 8;

struct Rules {
    // Both references must outlive the object. The methods are const and can still add problems,
    // because const does not reach through a reference.
    const Items& items;
    Problems& problems;

    void Require(bool holds, int id, std::string_view rule) const {
        if (!holds) problems.push_back(fmt::format("item {}: {}", id, rule));
    }

    void CheckUnit(const Data::SceneItemData& unit) const {
        const int id = unit.itemId;
        const bool flies = id == Unit::AIRCRAFT || id == Unit::BOMBER;
        const bool isOrdnance = flies || unit.isTriggerItem || id == Unit::GAS || id == Unit::GRANADE ||
                                id == Unit::USER_ARTILLERY || id == Unit::TIME_BOMB;
        if (unit.splashAttackRadius > 0 && !unit.isProjectile && !isOrdnance) {
            // The comparison is strict and takes the longer of the two ranges: with ranges 3 and
            // 5, a radius of 5 fails and 6 passes.
            Require(unit.splashAttackRadius > std::max(unit.attackRange, unit.attackRangeMax), id,
                    "A.sar: direct splash falls off from the attacker, so it must exceed the range");
        }
        // This rule and those below it have the form "not A, or B", so a unit to which A does not
        // apply passes.
        Require(!unit.isWalkable || unit.hitPoints > 0, id, "A.hp: a unit without damage never starts to walk");
        Require(!flies || unit.attackCycles > 0, id, "A.atv: an aircraft needs a positive number of shots");
        Require(id != Unit::USER_ARTILLERY || (unit.healthPoints == 0 && !items.maxCounts.Contains(id)), id,
                "the barrage stays on the field, so it takes no health and no cap");
        // The rank is compared with the mission count of the first location: 70 passes and 71
        // fails.
        Require(!unit.isVehicle || unit.unlockRank <= MISSIONS_OF_FIRST_LOCATION, id,
                "C.ur: a vehicle unlocks by wins in the first location");
    }

    void CheckUnits() const {
        for (const auto& unit : items.GetAllSceneItems()) CheckUnit(unit);
        for (const int id : {Unit::SOLDIER, Unit::GRANADE}) {
            const auto* unit = items.GetSceneItemById(id);
            Require(unit && unit->unlockRank == 1 && !unit->hireCost.Exists(), id,
                    "the lessons need it free from rank 1");
        }
        for (const int id : {Unit::PILLBOX, Unit::SPY_GIRL, Unit::COMMANDO, Unit::MORTAR_INFANTRY}) {
            const auto* unit = items.GetSceneItemById(id);
            Require(unit && unit->hireCost.Exists(), id, "C.hc: it is never locked, so it needs a hire price");
        }
        for (const int id : Data::AvatarIDs::ALL) {
            const auto* unit = items.GetSceneItemById(id);
            Require(unit && !unit->renderData.avatar.empty(), id, "R.avtr: the profile offers it as an avatar");
        }
        // Exactly one entry is required, so a duplicate fails like a missing one.
        Require(std::ranges::count(items.GetCatalog(Data::CatalogIDs::TROOPS), Unit::MASK) == 1,
                Data::CatalogIDs::TROOPS, "C.il: the troops must include the mask");
    }

    void CheckCampaign() const {
        for (int mission = 1; mission <= MISSION_COUNT; ++mission) {
            if (!items.GetMissionItem(mission)) problems.push_back(fmt::format("mission {} is missing", mission));
        }
        int mission = 0;
        for (const int id : {Data::TutorialIDs::INTRO, Data::TutorialIDs::DRAG_AND_DROP, Data::TutorialIDs::SWIPE}) {
            // The counter rises before each lookup, which ties the three lessons to missions 1, 2
            // and 3 in the order of this list.
            const auto* lesson = items.GetTutorialItem(++mission);
            Require(lesson && lesson->itemId == id, id,
                    fmt::format("C.tm: this lesson belongs in mission {}", mission));
        }
        Require(std::ranges::any_of(items.GetAllTutorialItems(),
                                    [](const auto& lesson) {
                                        return lesson.itemId == Data::TutorialIDs::BOOSTER &&
                                               lesson.targettedMission > 3;
                                    }),
                Data::TutorialIDs::BOOSTER, "C.tm: boosters are offered only after mission 3");
        for (const int id : Data::LocationIDs::ALL) {
            // A name of nine characters or fewer would leave the tile empty; ten is the shortest
            // length that passes.
            const auto* location = items.GetLocationItem(id);
            Require(location && location->name.size() > LOCATION_PREFIX_LENGTH, id,
                    "C.n: the tile drops nine characters");
        }
        // The time-out's weighted pick is the only thing that ends a battle in which neither side can advance.
        const bool floods = std::ranges::any_of(items.GetNPCList(), [this](int id) {
            // The vehicle must also have a probability that reaches 1 when multiplied by 100, so
            // 0.02 is enough and 0.005 is not. One such unit satisfies the rule.
            const auto* unit = items.GetSceneItemById(id);
            return unit && unit->isVehicle && unit->probablility * 100 >= 1 && unit->npcUnlockRank <= 1;
        });
        bool timesOut = false;
        for (int number = 1; number <= MISSION_COUNT; ++number) {
            const auto* record = items.GetMissionItem(number);
            // A timeout of 0 counts as timed; only a negative one does not.
            timesOut |= record && record->timeout >= 0;
        }
        // Without a timed mission the lack of a flooding vehicle is accepted; a single timed one
        // makes it a problem.
        Require(floods || !timesOut, Data::CatalogIDs::ENEMY_UNITS,
                "C.il: no vehicle floods at rank 1 when a mission's time is up, so its battle could stand still");
        const auto* firstRank = items.GetPlayerLevelItem(1);
        // If rank 1 is missing there is no id to show, so the problem names item 0.
        Require(firstRank && firstRank->requiredXP == 0, firstRank ? firstRank->itemId : 0,
                "C.rxp: rank 1 needs no xp");
    }

    void CheckBosses() const {
        Require(items.GetBossItem(DEVELOPER_BOSS), DEVELOPER_BOSS, "it must be a boss");
        for (const auto& boss : items.GetAllBossItems()) {
            // A boss with the id 320 would be taken for the last mission; 321 is the lowest that
            // passes.
            Require(boss.itemId > MISSION_COUNT, boss.itemId,
                    "a boss's id stands in for a mission number, so it lies above 320");
            // Each pair of boss and level is tested, so a new level needs an entry in the C.lvlu
            // of every boss.
            for (const auto& level : items.GetBossLevels()) {
                Require(boss.levelUnlocks.Contains(level.itemId), boss.itemId,
                        fmt::format("C.lvlu: no rank for level {}", level.itemId));
            }
        }
    }

    void CheckOffers() const {
        for (const auto& offer : items.GetAllShopItems()) {
            Require(offer.cost.costType != Data::ResourceIDs::FUEL, offer.itemId, "C.c: no offer is priced in fuel");
            // An offer may leave its template name empty; only a name that is given has to exist.
            Require(offer.prefabName.empty() || UIController::GetShopItemTemplateByName(offer.prefabName), offer.itemId,
                    "C.pn: there is no tile template of that name");
        }
        for (const int id : ShopSetIDs::ALL) Require(!items.GetCatalog(id).empty(), id, "the shop shows this set");
        for (const auto [id, crateId] : CRATE_OFFERS) {
            const auto* offer = items.GetShopItem(id);
            Require(offer && offer->linkedRewardItems.Contains(crateId), id,
                    fmt::format("C.lri: this offer opens crate {}", crateId));
        }
        for (const int id : Data::CrateIDs::ALL) Require(items.GetCrateItem(id), id, "it must be a crate");
        const auto* wheel = items.GetSpinWheelItem(Data::SpinWheelIDs::LUCKY_SPIN);
        // A missing wheel passes; one that exists must have exactly eight rewards.
        Require(!wheel || wheel->rewards.size() == WHEEL_SLOTS, Data::SpinWheelIDs::LUCKY_SPIN,
                "C.r: the wheel has eight slots");
    }

    void CheckCalendar() const {
        std::vector<int> days;
        bool hiresBomber = false;
        for (const int id : items.GetSevenDaysRewards()) {
            const auto* day = items.GetDailyRewardItem(id);
            if (!day) continue;
            // A name that is not a number turns into 0, which the comparison below rejects. An id
            // without a record adds no day at all.
            days.push_back(Utils::TryParse<int>(day->name).value_or(0));
            hiresBomber |= std::ranges::count(day->linkedRewards, BOMBER_UNLOCK) > 0;
        }
        // Order, count and values must all match, so the right days in another order fail too.
        Require(days == std::vector{1, 2, 3, 4, 5, 6, 7, 10}, Data::CatalogIDs::CALENDAR,
                "C.il: the days are 1 to 7 and 10");
        Require(hiresBomber, Data::CatalogIDs::CALENDAR, "one of the days links 545, which hires the bomber");
    }
};

}  // namespace

void CheckRules(Problems& problems) {
    const Rules rules{*Items::instance, problems};
    rules.CheckUnits();
    rules.CheckCampaign();
    rules.CheckBosses();
    rules.CheckOffers();
    rules.CheckCalendar();
}

}  // namespace tarnholt
