/*
 * Opens the prompt windows. Each launcher pairs a window's name with the Build that creates it,
 * and chooses the flags it is shown with. Rate, share, fuel and social media use OVER, while other
 * games and feedback use BG with navigation.
 */
#include "ui/framework/ui_controller.h"
#include "ui/prompts/feedback_window_ctrl.h"
#include "ui/prompts/fuel_reward_ad_window_ctrl.h"
#include "ui/prompts/other_games_window_ctrl.h"
#include "ui/prompts/rate_app_window_ctrl.h"
#include "ui/prompts/share_app_window_ctrl.h"
#include "ui/prompts/social_media_window_ctrl.h"

namespace tarnholt {

void UIController::ShowRateAppWindow() {
    _Show({"RateAppWindow", RateAppWindowCtrl::Build}, MakeOptions<RateAppWindowOptions>(Show::OVER | Show::RESOURCES));
}

void UIController::ShowShareAppWindow() {
    _Show({"ShareAppWindow", ShareAppWindowCtrl::Build},
          MakeOptions<ShareAppWindowOptions>(Show::OVER | Show::RESOURCES));
}

void UIController::ShowFuelRewardAdWindow() {
    _Show({"FuelRewardAdWindow", FuelRewardAdWindowCtrl::Build},
          MakeOptions<RateAppWindowOptions>(Show::OVER | Show::RESOURCES));
}

void UIController::ShowSocialMediaWindow() {
    _Show({"SocialMediaWindow", SocialMediaWindowCtrl::Build}, MakeOptions(Show::OVER));
}

// The id travels in the options, so it must be set before _Show.
void UIController::ShowOtherGamesWindow(int otherGameId) {
    auto options = MakeOptions<OtherGamesWindowOptions>(Show::BG | Show::NAVIGATION | Show::RESOURCES);
    options->id = otherGameId;
    _Show({"OtherGamesWindow", OtherGamesWindowCtrl::Build}, options);
}

void UIController::ShowFeedbackWindow() {
    // FeedbackWindowOptions adds no fields; the title set below is inherited from the base
    // options.
    auto options = MakeOptions<FeedbackWindowOptions>(Show::BG | Show::NAVIGATION, "feedback_window");
    options->title = "FEEDBACK";
    _Show({"FeedbackWindow", FeedbackWindowCtrl::Build}, options);
}

}  // namespace tarnholt
