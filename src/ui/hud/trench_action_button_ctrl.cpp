/*
 * Shows a sign over a trench that is either an order button or a countdown, never both. Init pops
 * the sign up and, if the stage asks for a hold, starts the timer sequence. While isHolding is
 * set, taps are ignored; when the count runs out the arrow returns and the stage is told.
 */
#include "ui/hud/trench_action_button_ctrl.h"

#include "battle/controller/scene_controller.h"
#include "battle/stage/stage_item_base_ctrl.h"
#include "engine/time/tween.h"
#include "ui/hud/game_overlay_window_ctrl.h"
#include "ui/theme/controls.h"

namespace tarnholt {

using namespace Theme;

namespace {

constexpr float HEIGHT_ABOVE_TRENCH = 100;
constexpr float SMALLEST_WITH_LABEL = 0.9f;
constexpr float POP_TIME = 0.25f;

}  // namespace

TrenchActionButtonCtrl& TrenchActionButtonCtrl::Build(GameObject& root) {
    root.Place(Anchor::BOTTOM_LEFT, {}, {64, 62}).pivot = {0.5f, 0.2f};
    auto& self = root.Add<TrenchActionButtonCtrl>();
    GameObject& face = *MakeButton(root).OnClick(self, &TrenchActionButtonCtrl::OnClickThis).Face;
    self.Container = &AddGroup(face, "Container");

    self.Icon = &AddImage(*self.Container, "Icon", Fill(), "hud/sign_advance").Object();
    MakePulse(AddImage(*self.Icon, "Arrow", Top(0, 6, 36, 34), "icons/advance").Object());
    self.TimerPanel = &AddImage(*self.Container, "TimerPanel", Fill(), "hud/sign_hold").Object();
    self.TimerText = &AddVerbatim(*self.TimerPanel, "TimerText", TopBand(6, 34), {}, HEADING.Sized(24));
    self.HoldLabel = AddTag(*self.TimerPanel, "HoldLabel", Top(0, -16, 72, 20), "HOLD", Palette::RED).Object().Parent();
    return self;
}

// Set trenchIndex before calling this, since the hold time is looked up by it.
void TrenchActionButtonCtrl::Init() {
    // Scales the icon and not the container, whose scale belongs to SetInnerScale; sharing one
    // would let the two overwrite each other.
    Tween(*this, {POP_TIME, Ease::OUT_BACK, Clock::REAL}, [this](float t) { Icon->scale = Vec2(Lerp(0.4f, 1.f, t)); });
    _SetHolding(false);
    if (SceneController::instance->stage->GetHoldTimeForTrench(trenchIndex) > 0) StartTimer();
}

void TrenchActionButtonCtrl::StartTimer() {
    StartSequence(_StartTimer(SceneController::instance->stage->GetHoldTimeForTrench(trenchIndex)));
}

Sequence TrenchActionButtonCtrl::_StartTimer(int holdTime) {
    _SetHolding(true);
    // A hold of 3 shows 3, 2 and 1 for a second each and ends after three seconds; zero is never
    // shown.
    for (; holdTime > 0; --holdTime) {
        TimerText->SetText(std::to_string(holdTime));
        co_await Seconds(1);
    }
    _SetHolding(false);
    // The stage may have gone during the seconds of waiting, so it is fetched again and tested.
    if (const auto& stage = SceneController::instance->stage) stage->SetFinishHoldTimeForTrench(trenchIndex);
}

void TrenchActionButtonCtrl::_SetHolding(bool isTrue) {
    isHolding = isTrue;
    Icon->SetActive(!isTrue);
    TimerPanel->SetActive(isTrue);
}

void TrenchActionButtonCtrl::SetPosition(float x, float y) { Object().MoveTo({x, y + HEIGHT_ABOVE_TRENCH}); }

void TrenchActionButtonCtrl::SetInnerScale(float scale) {
    Container->scale = Vec2(scale);
    // The tag is hidden on a sign drawn smaller than 0.9, and shown from exactly 0.9 up.
    HoldLabel->SetActive(scale >= SMALLEST_WITH_LABEL);
}

void TrenchActionButtonCtrl::OnClickThis() {
    if (!isHolding) GameOverlayWindowCtrl::instance->OnClickTrenchActionButton(trenchIndex);
}

}  // namespace tarnholt
