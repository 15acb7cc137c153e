#include "drive/gallery/window_scenes.h"
#include "ui/framework/ui_controller.h"

namespace tarnholt {
namespace {

auto Tapping(std::string control) {
    return [=](Driver& driver) { driver.Tap(control); };
}

void WriteFeedback(Driver& driver) {
    driver.Tap("SettingsButton");
    driver.Tap("FeedbackButton");
    driver.Tap("InputField");
    driver.Type("Dear Sirs, the tea was cold again, and the sniper in the third trench has taken my hat.");
}

}  // namespace

WindowScenes PromptsScenes() {
    return {
        {"prompt_rate", Tapping("RateButton")},
        {"prompt_share", Tapping("ShareButton")},
        {"prompt_social", Tapping("SocialMediaButton")},
        {"prompt_other_games", Tapping("OtherGamesButton")},
        {"prompt_fuel", [](Driver&) { UIController::instance->ShowFuelRewardAdWindow(); }},
        {"prompt_feedback", WriteFeedback},
    };
}

}  // namespace tarnholt
