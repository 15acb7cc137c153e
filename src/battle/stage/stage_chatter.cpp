/*
 * Makes the soldiers of both sides talk during a battle. A sequence waits, lets one of the
 * player's men speak, then an enemy, and repeats after a longer pause. The speaker is searched for
 * anew each time, so a side with nobody fit to speak simply stays silent.
 */
#include "battle/ai/npc_units.h"
#include "battle/controller/scene_controller.h"
#include "battle/stage/stage_item_base_ctrl.h"
#include "battle/units/scene_item_base_ctrl.h"
#include "core/definitions/scene_item_data.h"
#include "engine/base/random.h"

namespace tarnholt {

namespace {

struct Pause {
    float shortest;
    float longest;
};

constexpr Pause BEFORE_FIRST_LINE{8, 15};
constexpr Pause BEFORE_ANSWER{5, 8};
constexpr Pause BETWEEN_EXCHANGES{30, 40};
/// The search for a speaker passes over fewer slots than this, so that it is not always the same man.
constexpr int MOST_SKIPPED = 15;

Wait WaitFor(Pause pause) { return Seconds(Random::Cosmetic().Float(pause.shortest, pause.longest)); }

void LetOneSpeak(const SceneItemPooler& side) {
    int toSkip = Random::Cosmetic().Int(0, MOST_SKIPPED);
    SceneItemBaseCtrl* speaker = nullptr;
    // Skipped slots count whether or not their unit could speak. With toSkip at 3, the first fit
    // unit from the fourth slot on, counted from the back, is taken. If there is none, the last
    // fit one passed on the way speaks.
    for (auto slot = side.pooledItems.rbegin(); slot != side.pooledItems.rend(); ++slot, --toSkip) {
        SceneItemBaseCtrl* unit = *slot;
        if (!unit->IsLive() || !unit->itemData->runAndHit || !IsFootUnit(*unit->itemData)) continue;
        speaker = unit;
        if (toSkip <= 0) break;
    }
    if (speaker) SceneController::instance->Hud().ShowDialogue(*speaker);
}

}  // namespace

Sequence StageItemBaseCtrl::_RunChatter() {
    co_await WaitFor(BEFORE_FIRST_LINE);
    // The war must have started by the end of the first pause, or the chatter ends before its
    // first line.
    while (SceneController::instance->warStarted) {
        LetOneSpeak(SceneController::instance->userUnitsPooler);
        co_await WaitFor(BEFORE_ANSWER);
        LetOneSpeak(SceneController::instance->enemyUnitsPooler);
        co_await WaitFor(BETWEEN_EXCHANGES);
    }
}

}  // namespace tarnholt
