/*
 * Runs the share prompt. The button starts a sequence that opens the share service, waits for the
 * game to have focus, pays the coins and closes the window. The focus handler set up in OnCreate
 * feeds isFocus, which the sequence polls.
 */
#include "ui/prompts/share_app_window_ctrl.h"

#include "core/config.h"
#include "core/store/preference_keys.h"
#include "engine/platform/platform.h"
#include "engine/ui/label.h"
#include "services/analytics/analytics_controller.h"
#include "services/store_front/share_service.h"
#include "ui/prompts/prompt_rules.h"

namespace tarnholt {
namespace {

ShareRequest Invitation() {
    return {.chooserTitle = "Share your high score",
            .subject = "Best Military strategy game!",
            .text = "Play this strategic military game for free. Get Tarnholt from the link below. \n\nEnjoy! \n" +
                    __Config::Setting("shareLink")};
}

}  // namespace

void ShareAppWindowCtrl::OnCreate() {
    Platform::instance->OnFocusChanged.Connect(this, [this](bool hasFocus) { isFocus = hasFocus; });
}

void ShareAppWindowCtrl::SetOptions(WindowOptions newOptions) {
    ClosableWindowCtrl::SetOptions(std::move(newOptions));
    _rewardCount = Prompts::RewardOf("SHARE_APP_REWARD");
    RewardCountText->SetText(std::to_string(_rewardCount));
}

void ShareAppWindowCtrl::OnClickShareButton() {
    AnalyticsController::Track("share_button_inside_window");
    // isProcessing lets one sequence run at a time, so repeated taps don't pay twice; they are
    // still tracked.
    if (!isProcessing && !isClosing) StartSequence(_Share());
}

Sequence ShareAppWindowCtrl::_Share() {
    isProcessing = true;
    if (ShareService::instance) ShareService::instance->Share(Invitation());
    // Waits a frame before the first look at isFocus, which may still be true just after the share
    // call.
    do {
        co_await NextFrame();
    } while (!isFocus);
    isProcessing = false;
    Prompts::PayCoins(_rewardCount);
    Close();
}

void ShareAppWindowCtrl::Close() {
    if (isClosing) return;
    ClosableWindowCtrl::Close();
    // Sits in Close so that sharing and dismissing both set the flag.
    Prompts::MarkAsUsed(Keys::SHARED_APP);
}

}  // namespace tarnholt
