/*
 * Records on opening that the notice was seen, and refreshes the main menu after closing so that
 * the menu can take the record into account.
 */
#include "versus/windows/pvp_window_ctrl.h"

#include "core/store/local_store.h"
#include "core/store/preference_keys.h"
#include "ui/framework/ui_controller.h"

namespace tarnholt {

void PVPWindowCtrl::SetOptions(WindowOptions newOptions) {
    ClosableWindowCtrl::SetOptions(std::move(newOptions));
    LocalStore::instance->SetData(Keys::VERSUS_CLICKED, true);
}

void PVPWindowCtrl::OnClickCloseButton() {
    Close();
    UIController::instance->RefreshMainMenu();
}

}  // namespace tarnholt
