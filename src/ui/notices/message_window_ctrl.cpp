/*
 * Shows a notice that can close itself after a time, and an overlay that has no timer.
 */
#include "ui/notices/message_window_ctrl.h"

#include "core/utils/scene_utils.h"
#include "engine/ui/label.h"

namespace tarnholt {

void MessageWindowCtrl::SetOptions(WindowOptions newOptions) {
    ClosableWindowCtrl::SetOptions(std::move(newOptions));
    const auto& own = *OptionsAs<MessageWindowOptions>();
    Utils::ChangeText(MessageText, own.message);
    // Ends the countdown of an earlier message, which would otherwise close this one too soon.
    StopAllSequences();
    if (own.time > 0) StartSequence(_CloseInTime(own.time));
}

Sequence MessageWindowCtrl::_CloseInTime(float time) {
    co_await Utils::WaitForRealTime(time);
    Close();
}

void MessageWindowCtrl::OnClickCloseButton() {
    StopAllSequences();
    Close();
}

void OverlayMessageWindowCtrl::SetOptions(WindowOptions newOptions) {
    ClosableWindowCtrl::SetOptions(std::move(newOptions));
    // Set with each new set of options, so the handle names the overlay filled last.
    instance = this;
    Utils::ChangeText(MessageText, OptionsAs<OverlayMessageWindowOptions>()->message);
}

}  // namespace tarnholt
