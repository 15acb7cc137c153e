/*
 * Shows one timed reward with a countdown that gives way to a claim button. SetData derives the
 * whole state from the collection time in LocalStore. A claim therefore goes to the window, which
 * pays and stores the new time, and then runs SetData again to begin the next wait.
 */
#include "ui/rewards/daily_reward_item_ctrl.h"

#include "core/definitions/items.h"
#include "core/store/local_store.h"
#include "core/utils/scene_utils.h"
#include "engine/platform/log.h"
#include "ui/rewards/daily_rewards_window_ctrl.h"
#include "ui/theme/elements.h"
#include "ui/widgets/count_down_timer_ctrl.h"

namespace tarnholt {

namespace {

/// The one reward whose first cooldown is all but over when it is first seen.
constexpr int WELCOME_REWARD = 197;

}  // namespace

void DailyRewardItemCtrl::SetData(int rewardId) {
    _cooldown.Stop();
    _ShowClaim(false);
    _dailyRewardItemData = Items::instance->GetDailyRewardItem(rewardId);
    if (!_dailyRewardItemData) return;
    _ShowRewards();

    LocalStore& store = *LocalStore::instance;
    // A reward without a stored time is stamped once, so later calls measure from that same start
    // instead of beginning the wait again.
    if (!store.HasCollectedTimeOfReward(rewardId)) {
        store.SetRewardCollected(
            rewardId, rewardId == WELCOME_REWARD ? store.GetLastCollectedTimeOfReward(rewardId) : Time::Wall());
    }
    // The clamp bounds both ends: with a cooldown of 3600, an elapsed 4000 leaves 0, and a clock
    // that was set back leaves the full 3600.
    const int elapsed = ToInt(Time::Wall() - store.GetLastCollectedTimeOfReward(rewardId));
    _timeRemaining = _dailyRewardItemData->time - std::clamp(elapsed, 0, _dailyRewardItemData->time);
    Timer->SetTime(_timeRemaining, _dailyRewardItemData->time);
    _cooldown = Invoke(_timeRemaining, [this] { _ShowClaim(true); });
}

void DailyRewardItemCtrl::_ShowRewards() {
    Utils::ClearAllChildren(*RewardsPanel);
    for (const auto& [id, amount] : _dailyRewardItemData->rewards) {
        Log::Info("dailyReward_ {}__{}", id, amount);
        Theme::AddRewardChip(*RewardsPanel, id, amount);
    }
}

void DailyRewardItemCtrl::_ShowClaim(bool isTrue) {
    Timer->Object().SetActive(!isTrue);
    ClaimButton->SetActive(isTrue);
}

void DailyRewardItemCtrl::OnClickClaimButton() {
    auto* window = Object().GetInParent<DailyRewardsWindowCtrl>();
    if (!window || !_dailyRewardItemData) return;
    window->ClaimDailyReward(_dailyRewardItemData->itemId);
    SetData(_dailyRewardItemData->itemId);
}

}  // namespace tarnholt
