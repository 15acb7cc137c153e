#pragma once

#include "engine/scene/component.h"

namespace tarnholt {

class Label;

namespace Data {
struct BoosterPackItemData;
}

/// A booster button with a fixed place in the HUD. It asks the purchase window first, and keeps a clock of its own.
class BoosterPackItemButtonCtrl : public Component {
public:
    static BoosterPackItemButtonCtrl& AddTo(GameObject& parent, int boosterId);

    GameObject* Glow = nullptr;
    GameObject* DisableOverlay = nullptr;
    GameObject* LockImage = nullptr;
    Label* Text = nullptr;
    int id = 0;
    bool isLocked = false;

    void Init();
    void RefreshText();
    void OnClickThis();
    void StartUsingBoosterPack();
    void StopUsingBoosterPack();
    void SetLocked(bool isTrue);

private:
    void Update() override;

    const Data::BoosterPackItemData* _boosterPackItemData = nullptr;
    bool _startedUsingBoosterPack = false;
    float _remainingTime = 0;
};

}  // namespace tarnholt
