#pragma once

#include "ui/framework/closable_window_ctrl.h"

namespace tarnholt {

class Label;
class UserComponentCtrl;

/// The entrance to the versus mode. Its one match, against the computer, is offered in development only.
class MultiplayerWindowCtrl : public ClosableWindowCtrl {
public:
    static inline Handle<MultiplayerWindowCtrl> instance;
    static MultiplayerWindowCtrl& Build(GameObject& root);

    GameObject* NPCButton = nullptr;
    Label* StatusText = nullptr;
    UserComponentCtrl* UserComponent = nullptr;
    UserComponentCtrl* OpponentComponent = nullptr;

    void SetOptions(WindowOptions newOptions) override;
    /// Calls off a match that has not begun.
    void Close() override;
    void OnClickNPCButton();

private:
    void OnCreate() override { instance = this; }
};

}  // namespace tarnholt
