#include "ui/widgets/default_button_ctrl.h"

#include "core/sound/sound_controller.h"
#include "engine/time/tween.h"
#include "services/analytics/analytics_controller.h"
#include "ui/framework/closable_window_ctrl.h"
#include "ui/theme/elements.h"

namespace tarnholt {
namespace {

constexpr float TAP_VOLUME = 0.7f;
constexpr float PRESS_DEPTH = 2;
constexpr float PRESS_SHRINK = 0.03f;

}  // namespace

void DefaultButtonCtrl::OnCreate() {
    onClick.Connect(this, &DefaultButtonCtrl::OnClickThis);
    onPressedChanged.Connect(this, &DefaultButtonCtrl::_ShowPressed);
}

void DefaultButtonCtrl::OnClickThis() {
    if (_IsFilteredOut()) return;
    buttonClickedEvents.Raise();
    if (!analyticsEventName.empty()) AnalyticsController::Track(analyticsEventName);
    if (SoundController::instance) SoundController::instance->PlaySoundEffect("button_tap", false, TAP_VOLUME);
}

bool DefaultButtonCtrl::_IsFilteredOut() const {
    if (!filter || filter == this || !filter->IsRunning() || !filter->interactable) return false;
    const auto* window = Object().GetInParent<ClosableWindowCtrl>();
    const bool coversLesson = window && window->options && window->options->isOverAnotherWindow &&
                              !filter->Object().IsWithin(window->Object());
    return !coversLesson;
}

void DefaultButtonCtrl::_ShowPressed(bool pressed) {
    if (!Face) return;
    const auto sink = [this](float depth) {
        Face->position.y = -PRESS_DEPTH * depth;
        Face->scale = Vec2(1 - PRESS_SHRINK * depth);
    };
    _pressAnimation.Stop();
    const bool wasDown = Face->position.y < 0;
    sink(pressed && !_IsFilteredOut() ? 1 : 0);
    if (pressed || !wasDown) return;
    _pressAnimation = Tween(*this, {.duration = 0.16f, .ease = Ease::OUT_BACK, .clock = Clock::REAL},
                            [sink](float t) { sink(1 - t); });
}

void DefaultButtonCtrl::OnEnable() {
    if (!Face) return;
    // A click often closes its own window, which cuts the rebound short.
    Face->position.y = 0;
    Face->scale = {1, 1};
}

void DefaultButtonCtrl::SetInteractable(bool isTrue) {
    interactable = isTrue;
    SetGreyed(!isTrue || _isShortOfPrice);
}

void DefaultButtonCtrl::SetShortOfPrice(bool isTrue) {
    _isShortOfPrice = isTrue;
    SetGreyed(isTrue || !interactable);
}

void DefaultButtonCtrl::SetGreyed(bool isTrue) {
    if (!Face) return;
    for (Image* image : Face->GetAllInChildren<Image>()) image->grey = isTrue;
    if (Background) Background->color = isTrue ? Theme::Palette::DIMMED : WHITE;
    if (Text) Text->Object().alpha = isTrue ? 0.7f : 1;
}

}  // namespace tarnholt
