#pragma once

#include "ui/framework/closable_window_ctrl.h"

namespace tarnholt {

class TextField;

struct FeedbackWindowOptions : ClosableWindowOptions {};

/// Takes a letter to the game's makers, and hands it to the player's mail program.
class FeedbackWindowCtrl : public ClosableWindowCtrl {
public:
    static inline Handle<FeedbackWindowCtrl> instance;
    static FeedbackWindowCtrl& Build(GameObject& root);

    TextField* InputField = nullptr;

    void SetOptions(WindowOptions newOptions) override;
    void OnClickBackButton() override;
    /// A letter that could not be handed over stays in the box.
    void OnClickPostButton();

private:
    void OnCreate() override { instance = this; }
};

}  // namespace tarnholt
