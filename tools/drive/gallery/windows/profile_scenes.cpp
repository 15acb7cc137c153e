#include "drive/gallery/window_scenes.h"
#include "ui/framework/ui_controller.h"
#include "ui/main_menu/main_menu_window_ctrl.h"

namespace tarnholt {
namespace {

void OpenProfile(Driver& driver) { driver.Tap("ProfilePanel"); }

void OpenLogin(Driver&) {
    MainMenuWindowCtrl::instance->Close();
    UIController::instance->ShowLoginWindow();
}

}  // namespace

WindowScenes ProfileScenes() {
    return {
        {"profile", OpenProfile},
        {"profile_odd_name",
         OpenProfile,
         {{"nickname", "Полковник \U0001F396 مرحبا <b>\n\x07" + std::string(500, 'W')}, {"avatar", 348}}},
        {"profile_login", OpenLogin},
    };
}

}  // namespace tarnholt
