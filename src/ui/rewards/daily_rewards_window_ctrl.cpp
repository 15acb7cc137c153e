/*
 * Runs a calendar of reward days, a bonus that a video pays for, and the claims of timed rewards.
 * LocalStore holds the lasting state: _LoadRewardItems copies it into fields, from which the
 * leaves, the claim button and the day panel are drawn. The three kinds of claim each pay, write
 * to the store and load again. EXTRA_CLAIM_OFFERED links the calendar to the bonus: a daily claim
 * raises it, and taking the bonus or a newly due day lowers it.
 */
#include "ui/rewards/daily_rewards_window_ctrl.h"

#include <fmt/core.h>

#include <algorithm>

#include "battle/controller/scene_controller.h"
#include "core/definitions/items.h"
#include "core/item_ids.h"
#include "core/localization/localization_controller.h"
#include "core/store/local_store.h"
#include "core/store/preference_keys.h"
#include "core/utils/scene_utils.h"
#include "core/utils/value_readers.h"
#include "engine/platform/log.h"
#include "services/ads/ad_controller.h"
#include "ui/framework/ui_controller.h"
#include "ui/rewards/calendar_rules.h"
#include "ui/rewards/prize_art.h"
#include "ui/widgets/default_button_ctrl.h"
#include "ui/widgets/resource_item_ctrl.h"

namespace tarnholt {

namespace {

using Data::AchievementIDs::BOMBER_UNLOCK;
using Status = SevenDaysRewardItemCtrl::status;

/// The picture shows what the bonus pays, so the cash of the tenth day shows as cash.
constexpr std::array EXTRA_PICTURES{Data::ResourceIDs::CASH, Data::ResourceIDs::FUEL, Data::ResourceIDs::COINS};

// Day 1 serves until a claim has stored its own day.
int LastClaimedDay() { return LocalStore::instance->GetDataInt(Keys::EXTRA_CLAIM_DAY, 1); }

bool IsExtraOnOffer() { return LocalStore::instance->GetDataInt(Keys::EXTRA_CLAIM_OFFERED) == 1; }

// Both tables are handed over before the check, so that a day's rewards and gifts go through it
// together.
void Pay(const RewardTable& rewards, const RewardTable& gifts = {}) {
    SceneController::instance->AddToEarnedRewards(rewards);
    SceneController::instance->AddToEarnedGifts(gifts);
    SceneController::instance->CheckAndUpdateEarnedRewards();
}

}  // namespace

void DailyRewardsWindowCtrl::SetOptions(WindowOptions newOptions) {
    ClosableWindowCtrl::SetOptions(std::move(newOptions));
    if (extrrewrad) loadextrareward();
    // The calendar is built anew after a bonus too, so that a day that fell due since then can still be claimed.
    _LoadRewardItems();
}

// The first read may restart or advance the cycle, so the others follow it.
void DailyRewardsWindowCtrl::_LoadRewardItems() {
    LocalStore& store = *LocalStore::instance;
    dailyRewardReadyForCollect = store.GetDailyRewardReadyForCollect();
    collectedDailyRewards = store.GetCollectedDailyRewards();
    tomorrowsReward = store.GetTomorrowsReward();
    cycle = store.GetDailyRewardCycle();

    std::vector<int> days = Items::instance->GetSevenDaysRewards();
    // From cycle 1 on the calendar leaves out its last day.
    if (cycle > 0 && !days.empty()) days.pop_back();

    DataListComponentOptions leaves(DailyRewardItem);
    int index = 0;
    for (const int id : days) {
        auto& leaf = leaves.Add<SevenDaysRewardItemOptions>(id);
        leaf.index = index++;
        leaf.cycle = cycle;
        leaf.status = GetStatusOfReward(id);
    }
    DailyRewardsDataListComponent->Clear();
    DailyRewardsDataListComponent->SetData(leaves);
    _ArrangeLeaves(leaves);
    _RefreshClaimButton();
}

Status DailyRewardsWindowCtrl::GetStatusOfReward(int id) const {
    // Collected is tested first and wins if an id is also the one ready.
    if (std::ranges::count(collectedDailyRewards, id)) return Status::COLLECTED;
    return id == dailyRewardReadyForCollect ? Status::AVAILABLE : Status::NOT_AVAILABLE;
}

// Payments and the factor label both scale through here, so the label agrees with what is paid.
RewardTable DailyRewardsWindowCtrl::GetConvertedReward(const RewardTable& table) const {
    return Calendar::Scaled(table, cycle);
}

// At once, since the leaves have their places already: a claim button left as it was for a moment would turn away a
// quick tap.
void DailyRewardsWindowCtrl::_RefreshClaimButton() {
    // -1 stands for no day ready; the panel below then shows tomorrow's reward.
    const bool isReady = dailyRewardReadyForCollect != -1;
    ClaimButton->SetInteractable(isReady);
    // A day that falls due withdraws the bonus that was not taken.
    if (isReady) {
        ClaimButtonextra->Object().SetActive(false);
        LocalStore::instance->SetData(Keys::EXTRA_CLAIM_OFFERED, 0);
    } else {
        ClaimButtonextra->Object().SetActive(IsExtraOnOffer());
        // An offer that stands can be taken, whatever the opening after an earlier bonus made of the button.
        if (IsExtraOnOffer()) ClaimButtonextra->SetInteractable(true);
        setExtraimage();
    }
    // Read after the branch above, which lowers the offer when a day is ready, so the advice shows
    // then too.
    Advice->SetActive(!IsExtraOnOffer());

    const auto* day = Items::instance->GetDailyRewardItem(isReady ? dailyRewardReadyForCollect : tomorrowsReward);
    TodaysAndTomorrowsRewardPanel->SetActive(day != nullptr);
    Utils::ChangeText(TodaysAndTomorrowsRewardText, isReady ? "TODAY'S REWARD" : "TOMORROW'S REWARD");
    if (day) _ShowDay(*day);
}

void DailyRewardsWindowCtrl::_ShowDay(const Data::DailyRewardItemData& day) {
    // A day may have no main prize; the picture is then hidden and the name left empty, while the
    // linked reward can still show.
    const auto prize = Calendar::MainPrizeOf(day, cycle);
    TodaysAndTomorrowsRewardResourceItem->Object().SetActive(prize.has_value());
    if (prize) Prizes::ShowPrize(*TodaysAndTomorrowsRewardResourceItem, prize->key, prize->value);
    Utils::ChangeText(TodaysAndTomorrowsRewardName, prize ? Prizes::NameOf(prize->key) : "");

    TodaysAndTomorrowsRewardLinkedRewardItem->SetActive(!day.linkedRewards.empty());
    const Data::SceneItemData* bomber = Items::instance->GetSceneItemById(Data::SceneItemIDs::BOMBER);
    if (bomber && !day.linkedRewards.empty() && day.linkedRewards.back() == BOMBER_UNLOCK) {
        TodaysAndTomorrowsRewardLinkedRewardIcon->sprite = UIController::GetSpriteByName(bomber->renderData.thumbName);
        Utils::ChangeText(TodaysAndTomorrowsRewardLinkedRewardText, bomber->name);
    }
}

void DailyRewardsWindowCtrl::setExtraimage() {
    const auto prize = Calendar::ExtraPrizeOf(LastClaimedDay());
    if (!prize) return;
    dayname->SetText(Localize("Claim") + " " + std::to_string(prize->value));
    // images runs parallel to EXTRA_PICTURES: it needs the same order and may hold no more than
    // its three entries.
    for (size_t i = 0; i < images.size(); ++i) images[i]->SetActive(EXTRA_PICTURES[i] == prize->key);

    // The factor is worked out from the amount paid: a prize of 10 that pays 15 reads x1.5. It is
    // hidden in cycle 0.
    const auto paid = static_cast<float>(GetConvertedReward({*prize}).Get(prize->key));
    ExtraFactorText->Object().SetActive(cycle > 0);
    ExtraFactorText->SetText(LocalizeDecimal(fmt::format("x{:.3g}", paid / static_cast<float>(prize->value))));
}

void DailyRewardsWindowCtrl::OnClickClaimButton() {
    const Data::DailyRewardItemData* day = Items::instance->GetDailyRewardItem(dailyRewardReadyForCollect);
    if (!day) return;
    LocalStore& store = *LocalStore::instance;
    // Paid before the reload below, which may move the cycle on and with it the scaling.
    Pay(GetConvertedReward(day->rewards), GetConvertedReward(day->gifts));
    if (std::ranges::count(day->linkedRewards, BOMBER_UNLOCK)) store.UnlockBomber();
    // setExtraimage and the bonus claim read this day back from the store, so it is written before
    // either needs it. It is parsed from the day's name, so renaming a day in the definitions can
    // change which bonus follows.
    store.SetData(Keys::EXTRA_CLAIM_DAY, Utils::ParseStringToInt(day->name));
    store.SetData(Keys::EXTRA_CLAIM_OFFERED, 1);
    setExtraimage();
    store.SetDailyRewardCollected(dailyRewardReadyForCollect);
    _LoadRewardItems();
}

void DailyRewardsWindowCtrl::OnClickExtrClaimButton() {
    // The window is cached, and so outlives the video.
    const auto claim = [window = Handle(this)] {
        // The offer is tested again when the video pays, since it may have been taken or withdrawn
        // while the video ran.
        if (window && IsExtraOnOffer()) window->_ClaimExtraReward();
    };
    AdController::instance->ShowRewardAd(claim, "Daily Reward");
}

void DailyRewardsWindowCtrl::_ClaimExtraReward() {
    // Lowered before the payment, so that another callback finds no offer. A day without a bonus
    // prize pays an empty table and uses the offer up all the same.
    LocalStore::instance->SetData(Keys::EXTRA_CLAIM_OFFERED, 0);
    extrrewrad = true;
    Log::Info("Extra claim for day {}", LastClaimedDay());
    const auto prize = Calendar::ExtraPrizeOf(LastClaimedDay());
    Pay(prize ? GetConvertedReward({*prize}) : RewardTable());
    _LoadRewardItems();
    // The load has hidden the button, as no offer stands. It stays disabled as well until
    // _RefreshClaimButton finds a new offer or loadextrareward sets it.
    ClaimButtonextra->SetInteractable(false);
}

void DailyRewardsWindowCtrl::loadextrareward() {
    cycle = LocalStore::instance->GetDailyRewardCycle();
    // A cycle without a bonus gives an amount of 0, a disabled button and the plain "Claim" text.
    const std::optional<int> amount = Calendar::CycleBonusOf(cycle);
    isExtraRewardAvailable = amount.has_value();
    extraRewardAmount = amount.value_or(0);
    ClaimButtonextra->SetInteractable(isExtraRewardAvailable);
    // SetOptions calls this before _LoadRewardItems, so the ready day tested here is the one from
    // the previous load.
    const bool offers = isExtraRewardAvailable && dailyRewardReadyForCollect != -1;
    ClaimButtonextra->Text->SetText(offers ? fmt::format("Claim {} coins!", extraRewardAmount) : "Claim");
}

void DailyRewardsWindowCtrl::ClaimDailyReward(int rewardId) {
    const Data::DailyRewardItemData* reward = Items::instance->GetDailyRewardItem(rewardId);
    if (!reward) return;
    // Timed rewards are paid as listed, without the cycle's scaling. The time stored next is what
    // DailyRewardItemCtrl reads back to start its new wait.
    Pay(reward->rewards);
    LocalStore::instance->SetRewardCollected(rewardId, Time::Wall());
    _LoadRewardItems();
}

}  // namespace tarnholt
