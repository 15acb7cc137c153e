#pragma once

#include <string>

#include "ui/framework/closable_window_ctrl.h"

namespace tarnholt {

class Label;

struct TutorialMessageWindowOptions : ClosableWindowOptions {
    std::string message;
};

/// A short hint from the officer. It neither pauses the battle nor covers it; a tap on it sends it away.
class TutorialMessageWindowCtrl : public ClosableWindowCtrl {
public:
    static inline Handle<TutorialMessageWindowCtrl> instance;

    static TutorialMessageWindowCtrl& Build(GameObject& root);

    Label* MessageText = nullptr;

    void SetOptions(WindowOptions newOptions) override;
};

}  // namespace tarnholt
