#pragma once

#include "ui/framework/closable_window_ctrl.h"

namespace tarnholt {

struct AdWindowOptions : ClosableWindowOptions {
    /// Pays the reward; empty for an ad that has none.
    std::function<void()> callback;
};

/// Takes the place of a video in the development environment.
class AdWindowCtrl : public ClosableWindowCtrl {
public:
    static AdWindowCtrl& Build(GameObject& root);

    GameObject* FinishButton = nullptr;

    void SetOptions(WindowOptions newOptions) override;
    void OnClickFinishButton();
    void OnClickCloseButton();

private:
    const AdWindowOptions* _options = nullptr;
};

}  // namespace tarnholt
