#pragma once

#include "ui/framework/closable_window_ctrl.h"

namespace tarnholt {

class Label;

struct MessageWindowOptions : ClosableWindowOptions {
    std::string message;
    /// Real seconds until it closes itself; with 0 or less it stays.
    float time = 0;
};

/// A short notice. It covers only its own plate, so the player can go on around it.
class MessageWindowCtrl : public ClosableWindowCtrl {
public:
    static inline Handle<MessageWindowCtrl> instance;
    static MessageWindowCtrl& Build(GameObject& root);

    Label* MessageText = nullptr;

    void SetOptions(WindowOptions newOptions) override;
    void OnClickCloseButton();

private:
    void OnCreate() override { instance = this; }
    Sequence _CloseInTime(float time);
};

struct OverlayMessageWindowOptions : ClosableWindowOptions {
    std::string message;
};

/// Holds the player up while something is under way. Only its opener closes it.
class OverlayMessageWindowCtrl : public ClosableWindowCtrl {
public:
    static inline Handle<OverlayMessageWindowCtrl> instance;
    static OverlayMessageWindowCtrl& Build(GameObject& root);

    Label* MessageText = nullptr;

    void SetOptions(WindowOptions newOptions) override;
};

}  // namespace tarnholt
