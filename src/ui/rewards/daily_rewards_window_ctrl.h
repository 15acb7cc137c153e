#pragma once

#include <array>
#include <vector>

#include "core/definitions/custom_dictionary.h"
#include "ui/framework/closable_window_ctrl.h"
#include "ui/framework/data_list_component_ctrl.h"
#include "ui/rewards/seven_days_reward_item_ctrl.h"

namespace tarnholt {

class DefaultButtonCtrl;

namespace Data {
struct DailyRewardItemData;
}

struct DailyRewardsWindowOptions : ClosableWindowOptions {};

/// The calendar of daily rewards, beside the reward of today or tomorrow. Days are claimed in order, and each claim is
/// followed by the offer of a bonus for a video, which stands until it is taken or the next day is due.
class DailyRewardsWindowCtrl : public ClosableWindowCtrl {
public:
    static inline Handle<DailyRewardsWindowCtrl> instance;
    /// Set by the first bonus taken for a video; from then on the window opens with the offer that goes by the cycle.
    /// A new game clears it.
    static inline bool extrrewrad = false;
    static DailyRewardsWindowCtrl& Build(GameObject& root);

    RowTemplate DailyRewardItem;
    DataListComponentCtrl* DailyRewardsDataListComponent = nullptr;
    DefaultButtonCtrl* ClaimButton = nullptr;

    DefaultButtonCtrl* ClaimButtonextra = nullptr;
    /// The bonus is one of cash, fuel and coins, in that order.
    std::array<GameObject*, 3> images{};
    Label* dayname = nullptr;
    /// The factor that later cycles put on the bonus.
    Label* ExtraFactorText = nullptr;
    /// Stands in the place of the bonus when there is none.
    GameObject* Advice = nullptr;

    GameObject* TodaysAndTomorrowsRewardPanel = nullptr;
    Label* TodaysAndTomorrowsRewardText = nullptr;
    ResourceItemCtrl* TodaysAndTomorrowsRewardResourceItem = nullptr;
    Label* TodaysAndTomorrowsRewardName = nullptr;
    GameObject* TodaysAndTomorrowsRewardLinkedRewardItem = nullptr;
    Image* TodaysAndTomorrowsRewardLinkedRewardIcon = nullptr;
    Label* TodaysAndTomorrowsRewardLinkedRewardText = nullptr;

    std::vector<int> collectedDailyRewards;
    /// Calendar ids, or -1.
    int dailyRewardReadyForCollect = -1;
    int tomorrowsReward = -1;
    int cycle = 0;
    bool isExtraRewardAvailable = false;
    int extraRewardAmount = 0;

    void SetOptions(WindowOptions newOptions) override;
    void OnClickClaimButton();
    void OnClickExtrClaimButton();
    /// Pays a timed reward and starts its cooldown.
    void ClaimDailyReward(int rewardId);
    SevenDaysRewardItemCtrl::status GetStatusOfReward(int id) const;
    RewardTable GetConvertedReward(const RewardTable& table) const;
    void setExtraimage();
    /// The opening after a bonus was taken: the offer that goes by the cycle.
    void loadextrareward();

private:
    void OnCreate() override { instance = this; }
    void _LoadRewardItems();
    void _ArrangeLeaves(const DataListComponentOptions& leaves);
    void _RefreshClaimButton();
    void _ShowDay(const Data::DailyRewardItemData& day);
    void _ClaimExtraReward();
};

}  // namespace tarnholt
