/*
 * Finds the units that an attack or a blast concerns by asking a side's line for the entries
 * around an x, rather than going through the whole pool. ChooseTarget keeps three candidates in a
 * single pass and picks one at the end; the only thing it writes is lastAimedTime, which spreads
 * the fire over several opponents. The list functions filter the entries and sort them by slot, so
 * their order does not depend on where the units stand.
 */
#include "battle/units/targeting.h"

#include <algorithm>
#include <array>

#include "battle/controller/scene_controller.h"
#include "battle/units/scene_item_base_ctrl.h"
#include "core/item_ids.h"

namespace tarnholt {

namespace {

namespace Id = Data::SceneItemIDs;
using Entry = UnitLine::Entry;

/// An affinity of this rank or above is never chosen.
constexpr int NEVER_RANK = 100;
constexpr double FRESH_AFTER = 1;
constexpr float VEHICLE_RANGE = 4;
constexpr std::array SHORT_RANGED_AGAINST_VEHICLES{Id::SNIPER, Id::BAZOOKA};
constexpr std::array SPLASH_SPARES_VEHICLES{Id::SNIPER, Id::ARTILLERY, Id::BAZOOKA, Id::M4_SHERMAN};

/// Keeps the unit with the highest score, and among equals the one in the highest slot.
class BestOf {
public:
    void Offer(const Entry& entry, double score) {
        // An equal score falls through when the slot is higher, so the result does not depend on
        // the order of the offers. The pointer leads into the offered entries, which must stay in
        // place during the search.
        if (_best && (score < _score || (score == _score && entry.slot < _best->slot))) return;
        _best = &entry;
        _score = score;
    }
    SceneItemBaseCtrl* Unit() const { return _best ? _best->unit : nullptr; }

private:
    const Entry* _best = nullptr;
    double _score = 0;
};

const UnitLine& LineOf(bool enemySide) {
    const SceneController& scene = *SceneController::instance;
    return (enemySide ? scene.enemyUnitsPooler : scene.userUnitsPooler).Line();
}

std::span<const Entry> OpponentsAhead(const SceneItemBaseCtrl& attacker, float range) {
    const float x = attacker.currentPositionX;
    // Enemies look to the left and the player's units to the right. At x = 10 with range 3, an
    // enemy searches from 7 to 10 and a player's unit from 10 to 13.
    return attacker.isEnemy ? LineOf(false).Around(x, range, 0) : LineOf(true).Around(x, 0, range);
}

bool HasHealth(const SceneItemBaseCtrl& unit) { return unit.itemData->healthPoints != 0; }

bool IsTargetable(const SceneItemBaseCtrl& unit) {
    return unit.initialShieldEnded && HasHealth(unit) && unit.itemData->isAttackableByUnits;
}

// A weapon with isAttackBuilding leaves out vehicles, and one with attackTrenchOnly needs its
// target to be in a trench.
bool IsTargetFor(const Data::SceneItemData& weapon, const SceneItemBaseCtrl& unit) {
    return IsTargetable(unit) && !(weapon.isAttackBuilding && unit.itemData->isVehicle) &&
           (unit.isInTrench || !weapon.attackTrenchOnly);
}

template <typename Predicate>
UnitList FromLastSlot(std::span<const Entry> entries, Predicate qualifies) {
    std::vector<Entry> chosen;
    for (const Entry& entry : entries) {
        if (qualifies(*entry.unit)) chosen.push_back(entry);
    }
    std::ranges::sort(chosen, std::greater(), &Entry::slot);
    UnitList units(chosen.size());
    std::ranges::transform(chosen, units.begin(), &Entry::unit);
    return units;
}

}  // namespace

SceneItemBaseCtrl* ChooseTarget(const SceneItemBaseCtrl& attacker, float range) {
    const Data::SceneItemData& weapon = *attacker.itemData;
    const bool limitsVehicles = std::ranges::count(SHORT_RANGED_AGAINST_VEHICLES, weapon.itemId) > 0;
    const double now = Time::Now();

    BestOf preferred;
    BestOf fresh;
    BestOf leftAlone;
    for (const Entry& entry : OpponentsAhead(attacker, range)) {
        const SceneItemBaseCtrl& unit = *entry.unit;
        if (!IsTargetFor(weapon, unit)) continue;
        const float distance = std::abs(entry.x - attacker.currentPositionX);
        // For these weapons a vehicle 5 away is no target, even when the range is longer.
        if (limitsVehicles && unit.itemData->isVehicle && distance > VEHICLE_RANGE) continue;

        const double idle = now - unit.lastAimedTime;
        // A kind listed in the affinities is judged by its rank alone: at 100 or more it is
        // dropped, and does not become a fresh target instead. Ranks are negated because BestOf
        // keeps the highest score, so rank 1 (-1) beats rank 3 (-3).
        if (const int* rank = weapon.attackAffinity.Find(unit.ItemId())) {
            if (*rank < NEVER_RANK) preferred.Offer(entry, -static_cast<double>(*rank));
        } else if (idle > FRESH_AFTER) {
            // All fresh units score 0, which leaves the choice to the highest slot.
            fresh.Offer(entry, 0);
        } else if (idle > 0) {
            leftAlone.Offer(entry, idle);
        }
    }

    if (fresh.Unit()) fresh.Unit()->lastAimedTime = now;
    if (preferred.Unit()) return preferred.Unit();
    return fresh.Unit() ? fresh.Unit() : leftAlone.Unit();
}

UnitList FindSplashTargets(const SceneItemBaseCtrl& attacker, float range) {
    const Data::SceneItemData& weapon = *attacker.itemData;
    const bool sparesVehicles = std::ranges::count(SPLASH_SPARES_VEHICLES, weapon.itemId) > 0;
    return FromLastSlot(OpponentsAhead(attacker, range), [&](const SceneItemBaseCtrl& unit) {
        // Unlike ChooseTarget, this also leaves out units that are still making their entry.
        return IsTargetFor(weapon, unit) && unit.finishedEntry && !(sparesVehicles && unit.itemData->isVehicle);
    });
}

bool IsOpponentNear(const SceneItemBaseCtrl& unit, float range) {
    return std::ranges::any_of(LineOf(!unit.isEnemy).Around(unit.currentPositionX, range, range),
                               [](const Entry& entry) { return IsTargetable(*entry.unit); });
}

UnitList FindSideInRadius(bool enemySide, float x, float radius) {
    // Health is the only condition here, so units behind their initial shield and those that units
    // cannot attack are included.
    UnitList units = FromLastSlot(LineOf(enemySide).Around(x, radius, radius), HasHealth);
    // The list comes from the last slot down; turning it round puts the player's units in rising
    // order.
    if (!enemySide) std::ranges::reverse(units);
    return units;
}

UnitList FindAllInRadius(float x, float radius) {
    UnitList units = FindSideInRadius(false, x, radius);
    const UnitList enemies = FindSideInRadius(true, x, radius);
    units.insert(units.end(), enemies.begin(), enemies.end());
    return units;
}

}  // namespace tarnholt
