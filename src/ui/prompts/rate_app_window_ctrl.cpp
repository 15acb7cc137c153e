/*
 * Runs the rating prompt: SetOptions shows the configured reward, and a star, a thumb or the rate
 * button then pays it, sets the RATED_APP flag and closes the window. The choice only decides
 * whether the player is led on to a review.
 */
#include "ui/prompts/rate_app_window_ctrl.h"

#include "core/config.h"
#include "core/store/preference_keys.h"
#include "engine/platform/platform.h"
#include "engine/ui/label.h"
#include "services/analytics/analytics_controller.h"
#include "services/store_front/in_app_review_controller.h"
#include "ui/prompts/prompt_rules.h"

namespace tarnholt {

void RateAppWindowCtrl::SetOptions(WindowOptions newOptions) {
    ClosableWindowCtrl::SetOptions(std::move(newOptions));
    _rewardCount = Prompts::RewardOf("RATE_APP_REWARD");
    RewardCountText->SetText(std::to_string(_rewardCount));
    // No index is at or below -1, so the stars start dark.
    _LightStars(-1);
}

void RateAppWindowCtrl::_LightStars(int lastIndex) {
    for (int i = 0; i < STAR_COUNT; ++i) RateStars[i]->SetActive(i <= lastIndex);
}

void RateAppWindowCtrl::OnClickRateStar(int starIndex) {
    // Taps that arrive while the window is closing are dropped, so they can't pay again.
    if (isClosing) return;
    _LightStars(starIndex);
    // Only the fifth star counts as high: index 4 and the thumb's 5 pass, 3 does not.
    const bool isHigh = starIndex >= STAR_COUNT - 1;
    if (isHigh && InAppReviewController::instance) {
        InAppReviewController::instance->ShowRequestReview();
    } else if (isHigh) {
        Platform::instance->OpenAddress(__Config::storeLink);
    }
    AnalyticsController::Track(isHigh ? "high_rate_button_click" : "low_rate_button_click");
    _PayAndClose();
}

void RateAppWindowCtrl::OnClickRateButton() {
    if (isClosing) return;
    Platform::instance->OpenAddress(__Config::storeLink);
    AnalyticsController::Track("rate_button_inside_window");
    _PayAndClose();
}

void RateAppWindowCtrl::_PayAndClose() {
    Prompts::PayCoins(_rewardCount);
    Prompts::MarkAsUsed(Keys::RATED_APP);
    Close();
}

void RateAppWindowCtrl::OnClickClose() {
    if (isClosing) return;
    AnalyticsController::Track("rate_windlow_close");
    // Leaves RATED_APP unset and pays nothing.
    Close();
}

}  // namespace tarnholt
