#pragma once

#include "engine/scene/component.h"

namespace tarnholt {

class Label;

/// The sign over a trench that orders its men forward. Where the mission wants the trench held first, it counts the
/// seconds down and takes no order meanwhile.
class TrenchActionButtonCtrl : public Component {
public:
    static TrenchActionButtonCtrl& Build(GameObject& root);

    GameObject* Container = nullptr;
    GameObject* Icon = nullptr;
    GameObject* TimerPanel = nullptr;
    Label* TimerText = nullptr;
    GameObject* HoldLabel = nullptr;

    int trenchIndex = 0;
    bool isHolding = false;

    void Init();
    void StartTimer();
    /// The trench's place; the sign stands above it.
    void SetPosition(float x, float y);
    void SetInnerScale(float scale);
    void OnClickThis();

private:
    Sequence _StartTimer(int holdTime);
    void _SetHolding(bool isTrue);
};

}  // namespace tarnholt
