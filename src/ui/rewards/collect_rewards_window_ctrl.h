#pragma once

#include "core/definitions/custom_dictionary.h"
#include "ui/framework/closable_window_ctrl.h"

namespace tarnholt {

struct CollectRewardsWindowOptions : ClosableWindowOptions {
    RewardTable earnedRewards;
    RewardTable earnedGifts;
};

/// Brings earned rewards home: a burst of icons flies to the chrome, the rewards are credited, and each gifted crate
/// gets its window. Taps pass through it. In a running battle it credits and closes at once.
class CollectRewardsWindowCtrl : public ClosableWindowCtrl {
public:
    /// Empty from the moment the window starts to close.
    static inline Handle<CollectRewardsWindowCtrl> instance;
    static CollectRewardsWindowCtrl& Build(GameObject& root);

    /// The middle of the burst, and the light that shines there while icons pour out.
    GameObject* CollectItemInstantiator = nullptr;

    void SetOptions(WindowOptions newOptions) override;
    void Close() override;
    /// Skips what is left of the show.
    void StopImmediate();
    void OnEndCollection();

private:
    void _SetOptions(const CollectRewardsWindowOptions& earned);
    Sequence _StartCollect();

    Routine collectRoutine;
    RewardTable _rewards;
    RewardTable _gifts;
};

}  // namespace tarnholt
