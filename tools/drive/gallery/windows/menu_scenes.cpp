#include "core/store/local_store.h"
#include "drive/gallery/window_scenes.h"
#include "ui/framework/ui_controller.h"

namespace tarnholt {
namespace {

UIController& Ui() { return *UIController::instance; }

void Stay(Driver&) {}

void AskToLeave(Driver&) {
    Ui().ShowAlertWindow("Leave Game?", "Are you sure want to leave the game?", "Yes", "No", {}, {}, true);
}

}  // namespace

WindowScenes MenuScenes() {
    return {
        {"main_menu", Stay},
        {"main_menu_recruit",
         Stay,
         {{"wins_location_1", 3},
          {"xp", 30},
          {"tutorial_tooltip_campaign_button", 0},
          {"tutorial_tooltip_units_button", 0}}},
        {"main_menu_resized",
         Stay,
         {{"wins_location_1", 3},
          {"xp", 30},
          {"tutorial_tooltip_campaign_button", 0},
          {"tutorial_tooltip_units_button", 0}},
         Data::ENVIRONMENT::PRODUCTION,
         PixelSize{900, 720}},
        // A player who has not yet gone to the front, with every button of the board shown.
        {"main_menu_full_board", Stay, {{"tutorial_tooltip_campaign_button", 0}, {"tutorial_tooltip_units_button", 0}}},
        {"main_menu_crowded",
         [](Driver&) {
             LocalStore::instance->SetFuelCount(1);
             Ui().RefreshMainMenu();
         },
         {{"nickname", "Field Marshal Montgomery-Smythe"},
          {"coin_count", 1234567},
          {"cash_count", 12345},
          {"xp", 99999}},
         Data::ENVIRONMENT::DEVELOPMENT},
        {"message", [](Driver&) { Ui().ShowMessageWindow("Not enough Coins!", 0); }},
        {"overlay_message", [](Driver&) { Ui().ShowOverlayMessageWindow("Synchronizing..."); }},
        {"alert", AskToLeave},
        {"ad_placeholder", [](Driver&) { Ui().ShowAdWindow([] {}); }},
        {"company_logo", [](Driver&) { Ui().ShowCompanyLogoWindow(); }},
    };
}

}  // namespace tarnholt
