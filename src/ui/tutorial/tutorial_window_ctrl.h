#pragma once

#include <functional>
#include <string>

#include "ui/framework/closable_window_ctrl.h"

namespace tarnholt {

class Label;

struct TutorialWindowOptions : ClosableWindowOptions {
    std::string caption;
    std::string description;
    /// Empty for the plain briefing.
    std::string imageName;
};

/// A lesson's explanation, with a moving picture. The battle is paused for as long as it is open.
class TutorialWindowCtrl : public ClosableWindowCtrl {
public:
    static inline Handle<TutorialWindowCtrl> instance;

    static TutorialWindowCtrl& Build(GameObject& root);

    Label* Title = nullptr;
    Label* Description = nullptr;
    GameObject* MoneyResourceThumb = nullptr;
    GameObject* DragNDropThumb = nullptr;
    GameObject* RagePointsResourceThumb = nullptr;
    GameObject* SwipeThumb = nullptr;

    /// The lesson's next step. It runs once, after the battle has resumed.
    std::function<void()> OnClose;

    void SetOptions(WindowOptions newOptions) override;
    void Close() override;

private:
    void OnCreate() override { instance = this; }
};

}  // namespace tarnholt
