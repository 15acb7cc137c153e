/*
 * Plays the part of an ad: with a reward it waits for the player, without one it closes itself
 * after a second.
 */
#include "ui/notices/ad_window_ctrl.h"

namespace tarnholt {
namespace {

constexpr float UNREWARDED_TIME = 1;

}  // namespace

void AdWindowCtrl::SetOptions(WindowOptions newOptions) {
    ClosableWindowCtrl::SetOptions(std::move(newOptions));
    _options = OptionsAs<AdWindowOptions>();
    FinishButton->SetActive(static_cast<bool>(_options->callback));
    if (!_options->callback) Invoke(UNREWARDED_TIME, [this] { Close(); });
}

void AdWindowCtrl::OnClickFinishButton() {
    if (_options->callback) _options->callback();
    Close();
}

// Closing here skips the reward; without a callback the click does nothing and the timer closes
// the window.
void AdWindowCtrl::OnClickCloseButton() {
    if (_options->callback) Close();
}

}  // namespace tarnholt
