#pragma once

#include "ui/framework/closable_window_ctrl.h"

namespace tarnholt {

class Label;
class ResourceItemCtrl;
class StateChangerCtrl;

/// Holds the battle until the player resumes it, starts it again or leaves it.
class PauseWindowCtrl : public ClosableWindowCtrl {
public:
    static inline Handle<PauseWindowCtrl> instance;
    static PauseWindowCtrl& Build(GameObject& root);

    Label* MissionLabel = nullptr;
    Label* MissionText = nullptr;
    StateChangerCtrl* SoundButtonStateChanger = nullptr;
    ResourceItemCtrl* PlayButtonResourceItem = nullptr;

    void SetOptions(WindowOptions newOptions) override;

    void OnClickResumeButton();
    void OnClickMuteButton();
    void OnClickMenuButton();
    void OnClickRetryButton();

private:
    void OnCreate() override { instance = this; }
};

}  // namespace tarnholt
