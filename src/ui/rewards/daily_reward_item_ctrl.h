#pragma once

#include "engine/scene/component.h"

namespace tarnholt {

class CountDownTimerCtrl;

namespace Data {
struct DailyRewardItemData;
}

/// A reward that comes back after a cooldown, for use inside the daily rewards window: it counts down, and then offers
/// its claim.
class DailyRewardItemCtrl : public Component {
public:
    static DailyRewardItemCtrl& Build(GameObject& root);

    GameObject* RewardsPanel = nullptr;
    CountDownTimerCtrl* Timer = nullptr;
    GameObject* ClaimButton = nullptr;

    void SetData(int rewardId);
    void OnClickClaimButton();

private:
    void _ShowRewards();
    void _ShowClaim(bool isTrue);

    const Data::DailyRewardItemData* _dailyRewardItemData = nullptr;
    int _timeRemaining = 0;
    Routine _cooldown;
};

}  // namespace tarnholt
