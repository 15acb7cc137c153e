#pragma once

#include <string>

#include "ui/framework/closable_window_ctrl.h"

namespace tarnholt {

class TextField;

/// The first screen of the in-house server mode. That server has no login call yet, so the request goes nowhere.
class LoginWindowCtrl : public ClosableWindowCtrl {
public:
    static inline Handle<LoginWindowCtrl> instance;
    static LoginWindowCtrl& Build(GameObject& root);

    TextField* UserNameInputField = nullptr;
    /// The JSON text of the last request.
    std::string requestBody;

    void OnClickLoginButton();

private:
    void OnCreate() override { instance = this; }
};

}  // namespace tarnholt
