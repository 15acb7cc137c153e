/*
 * Shows the prize's picture, count and name, reading the options back through OptionsAs because
 * the argument has been moved into the base class.
 */
#include "ui/rewards/spin_wheel_prize_window_ctrl.h"

#include "core/utils/scene_utils.h"
#include "ui/rewards/prize_art.h"

namespace tarnholt {

void SpinWheelPrizeWindowCtrl::SetOptions(WindowOptions newOptions) {
    ClosableWindowCtrl::SetOptions(std::move(newOptions));
    const auto& prize = *OptionsAs<SpinWheelPrizeWindowOptions>();
    Prizes::ShowPrize(*PrizeItem, prize.itemId, prize.count);
    Utils::ChangeText(NameText, Prizes::NameOf(prize.itemId));
}

}  // namespace tarnholt
