/*
 * Turns the typed name into JSON text under "uid" and keeps it; an empty name leaves the last
 * request unchanged.
 */
#include "ui/profile/login_window_ctrl.h"

#include "engine/storage/json.h"
#include "engine/ui/text_field.h"

namespace tarnholt {

void LoginWindowCtrl::OnClickLoginButton() {
    const std::string userName = UserNameInputField->Text();
    if (userName.empty()) return;
    Json body = Json::Object();
    body.Set("uid", userName);
    requestBody = body.Dump();
}

}  // namespace tarnholt
