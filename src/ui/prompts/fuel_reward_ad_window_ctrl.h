#pragma once

#include "ui/framework/closable_window_ctrl.h"

namespace tarnholt {

/// Offers fuel for a video to a player who has run out.
class FuelRewardAdWindowCtrl : public ClosableWindowCtrl {
public:
    static inline Handle<FuelRewardAdWindowCtrl> instance;
    static FuelRewardAdWindowCtrl& Build(GameObject& root);

    void OnClickWatchButton();

private:
    void OnCreate() override { instance = this; }
};

}  // namespace tarnholt
