/*
 * Plays the collection of earned rewards, then credits them and opens windows for earned crates.
 * SetOptions starts a routine that throws the icons; the routine's end and StopImmediate both lead
 * to OnEndCollection, which does the crediting. The icons are for show, so cutting the routine
 * short loses no reward. The shared instance marks the running collection, and the map's play
 * button is refreshed when one starts and when it closes.
 */
#include "ui/rewards/collect_rewards_window_ctrl.h"

#include <algorithm>

#include "battle/controller/scene_controller.h"
#include "core/item_ids.h"
#include "core/sound/sound_controller.h"
#include "engine/base/random.h"
#include "engine/time/tween.h"
#include "ui/campaign/missions_window_ctrl.h"
#include "ui/framework/ui_controller.h"
#include "ui/rewards/collect_item_ctrl.h"
#include "ui/theme/theme.h"

namespace tarnholt {

namespace {

constexpr float BURST_DELAY = 0.5f;
constexpr float FLIGHT_TIME = 2;
/// The light stays on this long after the last icon.
constexpr float SHINE_TIME = 0.5f;
constexpr float SHINE_FADE_TIME = 0.4f;
constexpr float COLLECTION_VOLUME = 0.2f;
constexpr int MOST_ICONS = 50;
constexpr int SCATTER = 50;

// Rounds up, so a small reward still gets an icon: 7 gives (7 + 2) / 3 = 3. Amounts from 150 on
// give 50, and zero or less gives none. Clamping first also keeps the addition from overflowing.
int IconsFor(int amount) {
    constexpr int EACH = CollectItemCtrl::AMOUNT_PER_ICON;
    return (std::clamp(amount, 0, MOST_ICONS * EACH) + EACH - 1) / EACH;
}

Vec2 Scatter() { return Vec2{Random::Cosmetic().Int(-SCATTER, SCATTER), Random::Cosmetic().Int(-SCATTER, SCATTER)}; }

/// The map holds its play button for as long as a collection runs.
void RefreshMap() {
    if (MissionsWindowCtrl::instance) MissionsWindowCtrl::instance->RefreshPlayButton();
}

}  // namespace

CollectRewardsWindowCtrl& CollectRewardsWindowCtrl::Build(GameObject& root) {
    using namespace Theme;
    auto& window = root.Add<CollectRewardsWindowCtrl>();
    MakeAnimated(window);
    // Lets taps reach what lies beneath while the icons fly.
    root.ignoresPointer = true;
    GameObject& burst = AddGroup(root, "CollectItemInstantiator", Center(0, -10, 280, 280));
    burst.alpha = 0;
    AddRays(burst, "Rays", Fill(), Palette::BRASS.WithAlpha(0.7f));
    AddImage(burst, "Halo", Fill(30), "effects/glow").color = Palette::CREAM.WithAlpha(0.6f);
    window.CollectItemInstantiator = &burst;
    return window;
}

void CollectRewardsWindowCtrl::SetOptions(WindowOptions newOptions) {
    // Set before _SetOptions refreshes the map, just as Close clears it before its own refresh.
    instance = this;
    ClosableWindowCtrl::SetOptions(std::move(newOptions));
    _SetOptions(*OptionsAs<CollectRewardsWindowOptions>());
}

void CollectRewardsWindowCtrl::_SetOptions(const CollectRewardsWindowOptions& earned) {
    _rewards = earned.earnedRewards;
    _gifts = earned.earnedGifts;
    RefreshMap();
    // Once the war has started the show is skipped, and the rewards are credited at once.
    if (SceneController::instance->warStarted) return OnEndCollection();
    collectRoutine.Stop();
    collectRoutine = StartSequence(_StartCollect());
}

Sequence CollectRewardsWindowCtrl::_StartCollect() {
    co_await Seconds(BURST_DELAY);
    SoundController::instance->PlaySoundEffect("coin_collection", false, COLLECTION_VOLUME);
    // Gifts alone throw no icons, so the light stays off for them.
    if (!_rewards.empty())
        TweenAlpha(*this, *CollectItemInstantiator, 1, {.duration = SHINE_FADE_TIME, .ease = Ease::OUT_CUBIC});
    const Vec2 middle = CollectItemInstantiator->position;
    for (const auto& [id, amount] : _rewards) {
        for (int icons = IconsFor(amount); icons > 0; --icons) {
            CollectItemCtrl::Throw(Object(), id, middle, middle + Scatter());
            // The pause spreads the burst out: 50 icons take at least half a second.
            co_await Seconds(CollectItemCtrl::BURST_INTERVAL);
        }
    }
    Invoke(SHINE_TIME, [this] { TweenAlpha(*this, *CollectItemInstantiator, 0, {.duration = SHINE_FADE_TIME}); });
    // Leaves the last icons time to linger, for up to a second, and to fly before the window
    // closes.
    co_await Seconds(FLIGHT_TIME);
    OnEndCollection();
}

void CollectRewardsWindowCtrl::StopImmediate() {
    // The routine is stopped first, or it would go on throwing icons and reach OnEndCollection by
    // itself.
    collectRoutine.Stop();
    OnEndCollection();
}

void CollectRewardsWindowCtrl::OnEndCollection() {
    // Keeps the rewards from being credited a second time once the window is closing.
    if (isClosing) return;
    SceneController::instance->CreditRewards(_rewards);
    for (const auto& [id, count] : _gifts) {
        // Gifts that are not crates, or whose count is not positive, open no window.
        if (count > 0 && std::ranges::count(Data::CrateIDs::ALL, id))
            UIController::instance->ShowCrateOpenWindow(id, count);
    }
    collectRoutine = {};
    Close();
    // Comes after Close, so that a collection started by this check finds the present one already
    // ended.
    SceneController::instance->CheckAndUpdateEarnedRewards();
}

void CollectRewardsWindowCtrl::Close() {
    if (isClosing) return;
    ClosableWindowCtrl::Close();
    // A newer collection may be running beside this one.
    if (instance == this) instance = nullptr;
    RefreshMap();
}

}  // namespace tarnholt
