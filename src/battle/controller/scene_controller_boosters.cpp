/*
 * Spends boosters and runs their effects for a time. DropBoosterPacks takes one from the store,
 * and _StartBooster sets the flag that FlagOf finds and starts the timer that clears it again.
 * IsUsingBoosterPack reads the same flag. The reinforcement booster also deploys units at once,
 * through StartBoosterReinforcement.
 */
#include <array>

#include "battle/controller/scene_controller.h"
#include "core/definitions/items.h"
#include "core/item_ids.h"
#include "core/sound/sound_controller.h"
#include "core/store/local_store.h"
#include "engine/base/random.h"
#include "engine/platform/log.h"
#include "services/analytics/analytics_controller.h"

namespace tarnholt {

using namespace Data::BoosterPackItemIDs;

namespace {

namespace Unit = Data::SceneItemIDs;
constexpr std::array REINFORCEMENTS{Unit::OFFICER, Unit::FLAMETHROWER,     Unit::MACHINEGUNGUY,
                                    Unit::BAZOOKA, Unit::GRANADE_INFANTRY, Unit::M4_SHERMAN,
                                    Unit::PILLBOX, Unit::MARK_V,           Unit::COMMANDO};
constexpr int REINFORCEMENT_COUNT = 4;
constexpr int MOST_OF_ONE_KIND = 2;
constexpr Color SHORTAGE_COLOR = Color::Hex(0xff0000);

/// Null for an id that is no booster.
bool SceneController::*FlagOf(int boosterId) {
    switch (boosterId) {
        case PRODUCTION_2X: return &SceneController::isProduction2XBoosterPackActive;
        case SHIELD: return &SceneController::isShieldBoosterPackActive;
        case ATTACK_2X: return &SceneController::isAttack2XBoosterPackActive;
        case REINFORCEMENT: return &SceneController::isReinforcementBoosterPackActive;
        default: return nullptr;
    }
}

}  // namespace

bool SceneController::UseBoosterPack(int boosterId) {
    if (LocalStore::instance->GetBoosterCount(boosterId) <= 0) return false;
    LocalStore::instance->UseBooster(boosterId);
    return true;
}

bool SceneController::DropBoosterPacks(int boosterId, const std::function<void()>& onSuccess) {
    const Data::BoosterPackItemData* booster = Items::instance->GetBoosterPackItem(boosterId);
    // The definition is looked up first, so an unknown id uses up nothing and ends in the same
    // message as an empty stock.
    const bool isUsed = booster && UseBoosterPack(boosterId);
    if (isUsed) {
        AnalyticsController::Track(booster->name);
        _StartBooster(boosterId, booster->GetLevelDuration());
        Hud().StartBoosterTimer(boosterId);
        Hud().LoadBoosterPackButtons();
        if (onSuccess) onSuccess();
    } else {
        Screens().ShowMessageLog("No Items remaining !", SHORTAGE_COLOR, true);
    }
    // Raised after the booster has started, so listeners already find its flag set.
    OnBoosterRequestedEvent.Raise(boosterId);
    return isUsed;
}

void SceneController::_StartBooster(int boosterId, float duration) {
    const auto flag = FlagOf(boosterId);
    if (!flag) return;
    this->*flag = true;
    if (boosterId == REINFORCEMENT) StartBoosterReinforcement();

    Routine& timer = _boosterTimers[boosterId];
    // A second use restarts the time and does not add to it: with 30 seconds each, one used after
    // 10 seconds ends at 40. Without the stop, the first timer would clear the flag at 30.
    timer.Stop();
    timer = Invoke(duration, [this, flag] {
        this->*flag = false;
        Hud().LoadBoosterPackButtons();
    });
}

bool SceneController::IsUsingBoosterPack(int boosterId) const {
    const auto flag = FlagOf(boosterId);
    return flag && this->*flag;
}

void SceneController::_ResetBoosters() {
    // The reinforcements' time is a wait between two calls for them, and runs on from one battle to the next.
    for (const int boosterId : {PRODUCTION_2X, SHIELD, ATTACK_2X}) {
        // Used without a null check because FlagOf has a case for all three ids; an id added to
        // this list needs one too.
        this->*FlagOf(boosterId) = false;
        // A timer left running would clear the flag in the next battle, in the middle of a newly
        // started booster.
        _boosterTimers[boosterId].Stop();
    }
}

void SceneController::StartBoosterReinforcement() {
    Log::Info("StartBoosterReinforcement");
    SoundController::instance->PlaySoundEffect("defeat", false, 1);
    // A fresh copy for each call, since kinds are struck from it during the draw.
    std::vector<int> candidates(REINFORCEMENTS.begin(), REINFORCEMENTS.end());
    std::map<int, int> drawn;
    for (int i = 0; i < REINFORCEMENT_COUNT; ++i) {
        const int unitId = Random::Rules().Pick(candidates);
        // Goes past price and limit. Without a stage nothing is deployed, but the draws are still
        // made.
        DropUnitHard(unitId);
        // If the first two draws are both PILLBOX, it is struck and the other two come from the
        // remaining eight kinds. Four draws can strike at most two of the nine, so the list cannot
        // run empty.
        if (++drawn[unitId] == MOST_OF_ONE_KIND) std::erase(candidates, unitId);
    }
}

}  // namespace tarnholt
