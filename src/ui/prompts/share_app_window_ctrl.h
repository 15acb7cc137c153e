#pragma once

#include "ui/framework/closable_window_ctrl.h"

namespace tarnholt {

class Label;

struct ShareAppWindowOptions : ClosableWindowOptions {};

/// Asks the player to tell a friend, and pays when they are back. It asks only once, whatever the answer.
class ShareAppWindowCtrl : public ClosableWindowCtrl {
public:
    static ShareAppWindowCtrl& Build(GameObject& root);

    Label* RewardCountText = nullptr;
    bool isFocus = true;
    bool isProcessing = false;

    void SetOptions(WindowOptions newOptions) override;
    void Close() override;
    void OnClickShareButton();

private:
    void OnCreate() override;
    Sequence _Share();

    int _rewardCount = 0;
};

}  // namespace tarnholt
