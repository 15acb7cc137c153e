#pragma once

#include "ui/framework/closable_window_ctrl.h"

namespace tarnholt {

class Label;
class ResourceItemCtrl;

struct SpinWheelPrizeWindowOptions : ClosableWindowOptions {
    int itemId = 0;
    int count = 0;
};

/// Says what the wheel has just given, when it comes to rest. It lies on the popup layer, above the windows that the
/// prize itself may bring, such as a promotion, so that the player reads the prize before them.
class SpinWheelPrizeWindowCtrl : public ClosableWindowCtrl {
public:
    static inline Handle<SpinWheelPrizeWindowCtrl> instance;
    static SpinWheelPrizeWindowCtrl& Build(GameObject& root);

    ResourceItemCtrl* PrizeItem = nullptr;
    Label* NameText = nullptr;

    void SetOptions(WindowOptions newOptions) override;
    void OnClickOKButton() { Close(); }

private:
    void OnCreate() override { instance = this; }
};

}  // namespace tarnholt
