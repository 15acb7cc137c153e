#pragma once

#include <functional>

#include "ui/framework/closable_window_ctrl.h"

namespace tarnholt {

struct BoosterPackPurchaseWindowOptions : ClosableWindowOptions {
    int itemId = 0;
    std::function<void()> OnSuccess;
};

/// A sheet that presents the boosters and says where they are to be had. It sells nothing itself.
class BoosterPackPurchaseWindowCtrl : public ClosableWindowCtrl {
public:
    static BoosterPackPurchaseWindowCtrl& Build(GameObject& root);
};

}  // namespace tarnholt
