/*
 * Works through a stock of crates in one window. Init readies a crate, and a tap or a paid video
 * brings rolled contents to _Open, which starts the _StartCollect coroutine. That coroutine deals
 * and turns the cards, then readies the next crate, goes back to the one still waiting, or arms a
 * delayed close. _opening tells whether a show is running, _isCrateReady whether a tap may open a
 * crate, and _pendingClose holds the close that a video or a new opening calls off.
 */
#include "ui/rewards/crate_open_window_ctrl.h"

#include <algorithm>

#include "battle/controller/scene_controller.h"
#include "core/definitions/items.h"
#include "core/sound/sound_controller.h"
#include "core/utils/scene_utils.h"
#include "engine/animation/animator.h"
#include "engine/platform/log.h"
#include "engine/time/tween.h"
#include "services/ads/ad_controller.h"
#include "ui/framework/ui_controller.h"
#include "ui/rewards/crate_collect_item_ctrl.h"
#include "ui/rewards/prize_art.h"
#include "ui/widgets/default_button_ctrl.h"

namespace tarnholt {

namespace {

constexpr float DEALING_TIME = 1;
constexpr float CARD_FLIGHT_TIME = 0.45f;
constexpr float CARD_FLIGHT_GAP = 0.08f;
constexpr float REVEAL_TIME = 0.25f;
constexpr float CLOSE_DELAY = 3;
/// Far enough out that neighbouring cards of five, an eighth of a turn apart, stand clear of each other.
constexpr float CARD_RADIUS = 115;
constexpr float FAN_ANGLE = 180;
constexpr float DEALING_VOLUME = 0.2f;

}  // namespace

void CrateOpenWindowCtrl::SetOptions(WindowOptions newOptions) {
    ClosableWindowCtrl::SetOptions(std::move(newOptions));
    const auto& crates = *OptionsAs<CrateOpenWindowOptions>();
    _crateId = crates.crateId;
    _count = crates.count;
    Utils::ChangeText(TitleText, Prizes::NameOf(_crateId));
    _ShowButtons(false);
    Init();
}

// Two kinds of crate have a window each, and the flag holds until both are gone.
void CrateOpenWindowCtrl::_UpdateCrateFlag() {
    WindowController* windows = WindowController::instance.Get();
    if (!windows) return;
    windows->iscaret = IsRunning() || windows->FindOpenWindow(Object().name);
    Log::Info("Cartyeopen:{}", windows->iscaret);
}

void CrateOpenWindowCtrl::Init() {
    // The count drops when a crate is made ready, not when it is tapped. With 3 crates _count
    // becomes 2 beside one ready crate, so CratesLeft still gives 3. At least one crate must be
    // left on entry.
    --_count;
    _isCrateReady = true;
    _ShowClosedCrate();
    _ShowWaiting(true);
}

void CrateOpenWindowCtrl::_ShowClosedCrate() {
    const std::string& picture = Items::instance->GetCrateItem(_crateId)->spriteName;
    CrateButton->Icon->sprite = UIController::GetSpriteByName(picture);
    CrateBody->sprite = UIController::GetSpriteByName(picture + "_body");
    CrateLid->sprite = UIController::GetSpriteByName(picture + "_lid");
    CrateBody->Object().SetActive(false);
    CrateLid->Object().SetActive(false);
    CrateAnimator->SetTrigger("idle");
}

void CrateOpenWindowCtrl::ChangeCrateImageToOpen() {
    CrateButton->Icon->SetSprite("crate_open");
    CrateBody->Object().SetActive(true);
    CrateLid->Object().SetActive(true);
}

void CrateOpenWindowCtrl::_ShowWaiting(bool isTrue) {
    CrateButton->interactable = isTrue;
    Glow->SetActive(isTrue);
    Hint->SetActive(isTrue);
    RemainingText->Object().SetActive(isTrue && _count > 0);
    // The waiting crate is counted in: with _count at 2 the label reads x3. It is hidden while the
    // last crate waits.
    RemainingText->SetText("x" + std::to_string(_count + 1));
}

void CrateOpenWindowCtrl::_ShowButtons(bool isTrue) {
    for (GameObject* button : buttons) button->SetActive(isTrue);
}

void CrateOpenWindowCtrl::OnClickCrate() {
    // The running test comes first and ends the check early, so a tap during a show leaves
    // _isCrateReady as it was.
    if (_opening.IsRunning() || !std::exchange(_isCrateReady, false)) return;
    _Open(SceneController::instance->OpenCrate(_crateId));
}

void CrateOpenWindowCtrl::OnvideoClick() {
    // The window waits out the video. If that pays nothing, the collect button still ends it.
    _pendingClose.Stop();
    const auto openAgain = [window = Handle(this), crateId = _crateId] {
        // When the window is gone, closing or in the middle of a show, the video grants a crate
        // instead of opening one here. The id is captured by value, so it can be used without the
        // window.
        if (!window || window->isClosing || window->_opening.IsRunning()) {
            return SceneController::instance->GrantCrates(crateId, 1);
        }
        window->_Open(SceneController::instance->OpenCrateAgain(crateId));
    };
    AdController::instance->ShowRewardAd(openAgain, "Crate Open");
}

// The contents are rolled, and so saved, before the show begins.
void CrateOpenWindowCtrl::_Open(RewardTable contents) {
    // A close armed after the last show would otherwise cut this one short.
    _pendingClose.Stop();
    // The cards take the place of the heading.
    TitleText->Object().Parent()->SetActive(false);
    _opening = StartSequence(_StartCollect(std::move(contents)));
    SoundController::instance->PlaySoundEffect("crate_reward", false, 1);
}

Sequence CrateOpenWindowCtrl::_StartCollect(RewardTable contents) {
    // Cards of the previous show are paid before they are destroyed. The exchange below empties
    // the list, so that _MakeCards starts a new one.
    _CollectCards();
    for (const auto& card : std::exchange(crateCollectItemInstances, {})) card->Object().Destroy();
    _MakeCards(contents);
    _ShowButtons(false);
    _ShowWaiting(false);
    _ShowClosedCrate();
    CrateAnimator->SetTrigger("open");
    co_await RealSeconds(OPENING_TIME);

    SoundController::instance->PlaySoundEffect("coin_collection", false, DEALING_VOLUME);
    _DealCards();
    co_await RealSeconds(DEALING_TIME);

    for (const auto& card : crateCollectItemInstances) {
        card->Open();
        co_await RealSeconds(REVEAL_TIME);
    }

    _ShowButtons(true);
    // Still set here means that a video did the opening while a crate waited, since a tap clears
    // the flag. That crate is shown again without Init, which would take another off _count.
    if (_isCrateReady) {
        _ShowClosedCrate();
        _ShowWaiting(true);
    } else if (_count > 0) {
        Init();
    } else {
        _CloseLater();
    }
}

// They wait unseen in the crate, where a close still finds them.
void CrateOpenWindowCtrl::_MakeCards(const RewardTable& contents) {
    for (const auto& [id, amount] : contents) {
        auto& card =
            CrateButton->Object().Parent()->Instantiate("CrateCollectItem", CrateCollectItemCtrl::Build, false);
        card.SetData(id, amount);
        crateCollectItemInstances.emplace_back(&card);
    }
}

void CrateOpenWindowCtrl::_DealCards() {
    // The divisor is the number of gaps, held at 1 or more. Five cards stand 180 / 4 = 45 degrees
    // apart, and a single card avoids a division by zero and goes to angle 0.
    const float step = FAN_ANGLE / std::max(1.f, static_cast<float>(crateCollectItemInstances.size()) - 1);
    float angle = 0;
    TweenOptions flight{.duration = CARD_FLIGHT_TIME, .ease = Ease::OUT_BACK, .clock = Clock::REAL};
    for (const auto& card : crateCollectItemInstances) {
        GameObject& object = card->Object().MoveTo(GetCrateCollectItemPosition(0, 0));
        object.scale = {};
        object.SetActive(true);
        TweenPosition(*card, object, GetCrateCollectItemPosition(angle, CARD_RADIUS), flight);
        TweenScale(*card, object, {1, 1}, flight);
        angle += step;
        // With five cards the last leaves 4 * 0.08 = 0.32 s after the first and lands 0.45 s
        // later, within DEALING_TIME.
        flight.delay += CARD_FLIGHT_GAP;
    }
}

Vec2 CrateOpenWindowCtrl::GetCrateCollectItemPosition(float angle, float radius) const {
    return Vec2(CrateButton->Object().position) + DirectionOf(angle) * radius;
}

void CrateOpenWindowCtrl::OnCollectReward() {
    _CollectCards();
    // While a crate waits, collecting only pays the cards and the window stays. A close already
    // pending is left alone, so repeated taps do not put it off.
    if (!_isCrateReady && !_pendingClose.IsRunning()) _CloseLater();
}

void CrateOpenWindowCtrl::_CollectCards() {
    for (const auto& card : crateCollectItemInstances) {
        Log::Info(" comp.Open();___");
        card->Collect();
    }
}

void CrateOpenWindowCtrl::_CloseLater() {
    _pendingClose = Invoke(
        CLOSE_DELAY, [this] { Close(); }, Clock::REAL);
}

void CrateOpenWindowCtrl::Close() {
    if (isClosing) return;
    // The show stops first, so that it cannot go on dealing or arm another close. Then the cards
    // are paid, those still face down among them.
    _opening.Stop();
    _CollectCards();
    ClosableWindowCtrl::Close();
}

}  // namespace tarnholt
