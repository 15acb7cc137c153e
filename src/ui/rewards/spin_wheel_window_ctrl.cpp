/*
 * Runs the wheel's window: a spin is paid for, the controller draws its outcome, and the prize is
 * reserved at once and released when the wheel rests or the window closes. _isPrizeOwed links
 * these steps: it is set when a turn starts, blocks another one, and is cleared by the claim, so
 * that a prize is paid once. The controller's end event leads back here to OnEndTurning.
 */
#include "ui/rewards/spin_wheel_window_ctrl.h"

#include "battle/controller/scene_controller.h"
#include "core/config.h"
#include "core/definitions/items.h"
#include "core/item_ids.h"
#include "core/store/local_store.h"
#include "core/utils/scene_utils.h"
#include "engine/input/input.h"
#include "ui/framework/ui_controller.h"
#include "ui/rewards/prize_art.h"
#include "ui/rewards/spin_wheel_controller.h"
#include "ui/widgets/default_button_ctrl.h"
#include "ui/widgets/resource_item_ctrl.h"

namespace tarnholt {

namespace {

using Data::ResourceIDs::COINS;
using Data::SpinWheelIDs::LUCKY_SPIN;

constexpr float SHORTAGE_MESSAGE_TIME = 2;

}  // namespace

// Button and controller are used here, so both fields have to be set before this runs.
void SpinWheelWindowCtrl::OnCreate() {
    instance = this;
    SpinButton->OnClick(*this, &SpinWheelWindowCtrl::OnClickSpinButton);
    Controller->OnEndTurningEvent.Connect(this, &SpinWheelWindowCtrl::OnEndTurning);
    LocalStore::instance->OnChangeCoinCountEvent.Connect(this, &SpinWheelWindowCtrl::_RefreshPrice);
}

void SpinWheelWindowCtrl::SetOptions(WindowOptions newOptions) {
    ClosableWindowCtrl::SetOptions(std::move(newOptions));
    _spinWheelId = OptionsAs<SpinWheelWindowOptions>()->spinWheelId;
    const Data::SpinWheelItemData* wheel = Items::instance->GetSpinWheelItem(_spinWheelId);
    // An empty table for an unknown wheel hides the prize rows and makes _CanTurn refuse.
    _prizes = wheel ? wheel->rewards : RewardTable();
    Controller->SetSpinWheel(_spinWheelId);

    const bool isLucky = _spinWheelId == LUCKY_SPIN;
    WheelImage->sprite = isLucky ? BGs.front() : BGs.back();
    Utils::ChangeText(TitleText, isLucky ? "Lucky Spin" : "Golden Spin");
    LuckySpinButton->SetActive(!isLucky);
    _ShowPrizeList();
    _ShowTurning(false);
}

void SpinWheelWindowCtrl::_ShowPrizeList() {
    for (size_t slot = 0; slot < PrizeRows.size(); ++slot) {
        const PrizeRow& row = PrizeRows[slot];
        row.plate->Object().SetActive(slot < _prizes.size());
        if (slot >= _prizes.size()) continue;
        const auto& [id, amount] = _prizes.PairAt(slot);
        row.chip->SetData({id, amount});
        Utils::ChangeText(row.name, Prizes::NameOf(id));
    }
}

void SpinWheelWindowCtrl::Update() {
    const Input& input = *Input::instance;
    if (__Config::IsDevelopment() && (input.WasPressed(Key::T) || input.WasPressed(Key::SPACE))) TurnWheel();

    int slot = 0;
    for (const PrizeRow& row : PrizeRows) {
        // Until the first turn no row is lit, although slot 0 is under the pointer. The slot
        // number advances only once _hasTurned holds, and then for each row.
        const bool isLit = _hasTurned && slot++ == Controller->SlotUnderPointer();
        row.plate->color = isLit ? Theme::Palette::DARK_GREEN : Theme::Palette::CHARCOAL;
    }
}

bool SpinWheelWindowCtrl::_CanTurn() const {
    // A full set of prizes is required because any of the eight slots can win, and _PrizeOf looks
    // its slot up without a check.
    return !isClosing && !_isPrizeOwed && _prizes.size() >= SpinWheelController::SLOT_COUNT;
}

RewardTable SpinWheelWindowCtrl::_PrizeOf(int slot) const { return {_prizes.PairAt(static_cast<size_t>(slot))}; }

void SpinWheelWindowCtrl::OnClickSpinButton() {
    // Asked before the coins are taken, so that a click during a turn costs nothing. TurnWheel
    // asks again for the development keys, which skip the payment.
    if (!_CanTurn()) return;
    if (SceneController::instance->UseCost(COINS, Items::instance->spinWheelCost, "main_menu")) return TurnWheel();
    UIController::instance->ShowMessageWindow("Not enough Coins!", SHORTAGE_MESSAGE_TIME);
}

void SpinWheelWindowCtrl::TurnWheel() {
    if (!_CanTurn()) return;
    // Has to come before WinningSlot, which would otherwise still give the result of the turn
    // before.
    Controller->TurnWheel();
    SceneController::instance->ReserveRewards(_PrizeOf(Controller->WinningSlot()));
    _hasTurned = true;
    // Set before _ShowTurning, which asks _CanTurn whether the spin button may be pressed.
    _isPrizeOwed = true;
    _ShowTurning(true);
}

// The prize is told before its collection starts, so that the icons fly out over the telling.
void SpinWheelWindowCtrl::OnEndTurning(int rewardIndex) {
    if (_isPrizeOwed) {
        const auto& [itemId, count] = _prizes.PairAt(static_cast<size_t>(rewardIndex));
        UIController::instance->ShowSpinWheelPrizeWindow(itemId, count);
    }
    // Clears the debt first, so that _ShowTurning finds the wheel free and enables the button
    // again.
    ClaimReward(rewardIndex);
    _ShowTurning(false);
}

void SpinWheelWindowCtrl::ClaimReward(int rewardIndex) {
    // Reads and clears the flag in one step, so a second call, from the end event or from Close,
    // pays nothing.
    if (!std::exchange(_isPrizeOwed, false)) return;
    // Releases the same table that TurnWheel reserved, since the winning slot does not change
    // during a turn.
    SceneController::instance->ReleaseRewards(_PrizeOf(rewardIndex));
    SceneController::instance->CheckAndUpdateEarnedRewards();
}

void SpinWheelWindowCtrl::_ShowTurning(bool isTrue) {
    Utils::ChangeText(SpinButtonText, isTrue ? "Spinning" : "Spin");
    CloseButton->SetActive(!isTrue);
    SpinButton->SetInteractable(_CanTurn());
    _RefreshPrice();
}

// Also runs whenever the coin count changes, so the price shows whether it can be paid even while
// the window stays open.
void SpinWheelWindowCtrl::_RefreshPrice() {
    const int price = Items::instance->spinWheelCost;
    const bool isAffordable = LocalStore::instance->coinCount() >= price;
    SpinPrice->SetData({COINS, price, isAffordable});
}

void SpinWheelWindowCtrl::OnClickLuckySpinButton() {
    Close();
    UIController::instance->ShowSpinWheelWindow(LUCKY_SPIN);
}

void SpinWheelWindowCtrl::Close() {
    if (isClosing) return;
    ClosableWindowCtrl::Close();
    // Stops the turn without its end event, so the prize is claimed below without the prize
    // window. WinningSlot already knows the result in the middle of a turn, and with nothing owed
    // the claim does nothing.
    Controller->Halt();
    ClaimReward(Controller->WinningSlot());
}

}  // namespace tarnholt
