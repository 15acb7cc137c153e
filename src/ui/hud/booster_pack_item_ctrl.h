#pragma once

#include "engine/base/color.h"
#include "engine/scene/component.h"

namespace tarnholt {

class CountDownTimerCtrl;
class Image;
class Label;

struct BoosterPackItemOptions {
    int itemId = -1;
    int count = 0;
};

/// A button of the HUD's booster panel. It spends one booster, or leads to the shop when none is left, and counts down
/// while the booster works.
class BoosterPackItemCtrl : public Component {
public:
    static BoosterPackItemCtrl& Build(GameObject& root);

    Image* Icon = nullptr;
    Image* Glow = nullptr;
    GameObject* CountPanel = nullptr;
    Label* CountText = nullptr;
    CountDownTimerCtrl* Timer = nullptr;
    GameObject* PlusButton = nullptr;

    Color boosterAttackColor = Color::Hex(0xff7a3c);
    Color boosterProductionColor = Color::Hex(0xffd65c);
    Color boosterShieldColor = Color::Hex(0x7ccbff);

    void SetData(const BoosterPackItemOptions& options);
    void Refresh();
    void StartTimer();
    void OnClickThis();
    int GetItemId() const { return _data.itemId; }

private:
    /// The whole seconds of the effect while it works, and else 0.
    int _RunningDuration() const;

    BoosterPackItemOptions _data;
};

}  // namespace tarnholt
