/*
 * Draws the outcome of a turn and then plays it. TurnWheel fixes slot, turns, run time and ending
 * at once, so WinningSlot can be read right after it. The sequence then runs the wheel to the
 * drawn slot, overshoots, settles and raises the end event, while a halted turn raises none.
 */
#include "ui/rewards/spin_wheel_controller.h"

#include "core/definitions/items.h"
#include "engine/base/random.h"
#include "engine/platform/log.h"
#include "ui/rewards/prize_art.h"
#include "ui/rewards/spin_wheel_arrow_ctrl.h"
#include "ui/widgets/resource_item_ctrl.h"

namespace tarnholt {

namespace {

constexpr int FEWEST_TURNS = 10;
constexpr int MOST_TURNS = 14;
constexpr float SHORTEST_RUN = 5;
constexpr float LONGEST_RUN = 9;
constexpr float OVERSHOOT = 15;
constexpr float SHORTEST_OVERSHOOT = 1;
constexpr float LONGEST_OVERSHOOT = 2;
constexpr float CREEP_TIME = 1;
constexpr float SLIP_BACK_TIME = 0.5f;

/// The share of the run at a share of its time. A little speed is left at the end, to carry into the overshoot.
float Curve(float time) { return Lerp(Eased(Ease::OUT_CUBIC, time), time, 0.03f); }

}  // namespace

void SpinWheelController::SetSpinWheel(int spinWheelId) {
    const Data::SpinWheelItemData* wheel = Items::instance->GetSpinWheelItem(spinWheelId);
    // Slots without a prize are hidden, and for an unknown wheel that means all of them.
    for (size_t slot = 0; slot < ResourceItems.size(); ++slot) {
        const bool hasPrize = wheel && slot < wheel->rewards.size();
        ResourceItems[slot]->Object().SetActive(hasPrize);
        if (!hasPrize) continue;
        const auto& [id, amount] = wheel->rewards.PairAt(slot);
        Prizes::ShowPrize(*ResourceItems[slot], id, amount);
    }
}

void SpinWheelController::TurnWheel() {
    if (IsTurning()) return;
    Random& random = Random::Rules();
    // The upper bound is excluded, giving slots 0 to 7; hence also the + 1 for the turns below.
    _randomRewardIndex = random.Int(0, SLOT_COUNT);
    const int turns = random.Int(FEWEST_TURNS, MOST_TURNS + 1);
    // Ten turns and slot 3 give -45 * (10 * 8 + 3) = -3735 degrees.
    _endAngle = -SLOT_ANGLE * static_cast<float>(turns * SLOT_COUNT + _randomRewardIndex);
    _maxRotationTime = random.Float(SHORTEST_RUN, LONGEST_RUN);
    _tweenForward = random.Int(0, 2) == 1;
    _turn = StartSequence(_Turn());
}

// The half moves the change of slot to the border between two. At -3735 it is 83.5, so 83 % 8 = 3.
// The wheel turns to negative angles, which keeps the remainder from going below 0.
int SpinWheelController::SlotUnderPointer() const { return ToInt(0.5f - Wheel->rotation / SLOT_ANGLE) % SLOT_COUNT; }

Sequence SpinWheelController::_Turn() {
    Wheel->rotation = 0;
    Sequence run = Animate({.duration = _maxRotationTime}, [this](float time) {
        const int before = SlotUnderPointer();
        Wheel->rotation = Curve(time) * _endAngle;
        // A peg stands on the border of each slot.
        if (SlotUnderPointer() != before) Arrow->OnContact(SlotUnderPointer());
    });
    co_await run;
    co_await SettleWheel();
    co_await SettleFinal();
    Log::Info("The wheel rests on slot {}", WinningSlot());
    OnEndTurningEvent.Raise(WinningSlot());
}

Sequence SpinWheelController::SettleWheel() {
    Log::Info("yo");
    // The time comes from the cosmetic generator because it does not affect the prize. The 15
    // degrees stay within the slot, whose border is 22.5 from its middle.
    co_await _TurnBy(OVERSHOOT, Random::Cosmetic().Float(SHORTEST_OVERSHOOT, LONGEST_OVERSHOOT), Ease::OUT_QUAD);
    Log::Info("end");
}

Sequence SpinWheelController::SettleFinal() {
    // Both endings stop at the middle of a slot: 15 + 30 = 45 degrees lead to the next one, as
    // WinningSlot counts it, and 15 - 15 = 0 back to the drawn one.
    return _tweenForward ? _TurnBy(SLOT_ANGLE - OVERSHOOT, CREEP_TIME, Ease::IN_OUT_SINE)
                         : _TurnBy(-OVERSHOOT, SLIP_BACK_TIME, Ease::IN_OUT_SINE);
}

// The start angle is read at the call, so the movement before has to be finished by then.
Sequence SpinWheelController::_TurnBy(float degrees, float duration, Ease ease) {
    return Animate({.duration = duration, .ease = ease},
                   [this, degrees, from = Wheel->rotation](float t) { Wheel->rotation = from - degrees * t; });
}

}  // namespace tarnholt
