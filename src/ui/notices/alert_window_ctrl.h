/*
 * Declares a question window whose texts, callbacks and close button all come from one options
 * struct. SetOptions keeps a pointer to that struct, and the answer buttons read their callbacks
 * from it when clicked.
 */
#pragma once

#include "ui/framework/closable_window_ctrl.h"

namespace tarnholt {

class Label;

struct AlertWindowOptions : ClosableWindowOptions {
    std::string alerttitle;
    std::string message;
    std::string button1String;
    std::string button2String;
    /// Either may be empty.
    std::function<void()> button1Callback;
    std::function<void()> button2Callback;
    bool enableCloseButton = false;
};

/// A question with two answers.
class AlertWindowCtrl : public ClosableWindowCtrl {
public:
    static inline Handle<AlertWindowCtrl> instance;
    static AlertWindowCtrl& Build(GameObject& root);

    Label* TitleText = nullptr;
    Label* MessageText = nullptr;
    Label* Button1Text = nullptr;
    Label* Button2Text = nullptr;
    GameObject* CloseButton = nullptr;

    void SetOptions(WindowOptions newOptions) override;
    void OnClickButton1() { _Answer(_options->button1Callback); }
    void OnClickButton2() { _Answer(_options->button2Callback); }
    // Leaves the question unanswered, so neither callback runs.
    void OnClickCloseButton() { Close(); }

private:
    void OnCreate() override { instance = this; }
    void _Answer(const std::function<void()>& callback);

    // Null until SetOptions has run; the answer buttons use it without a check.
    const AlertWindowOptions* _options = nullptr;
};

}  // namespace tarnholt
