/*
 * Switches a badge between searching and present, and later marks the winner. SetUser and
 * SetAsWinner both set the light, so the later call decides it.
 */
#include "versus/windows/user_component_ctrl.h"

#include "core/localization/localization_controller.h"
#include "engine/animation/animator.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"

namespace tarnholt {
namespace {

constexpr Color PRESENT{0, 1, 0, 1};
constexpr Color ABSENT{0.5f, 0.5f, 0.5f, 1};
constexpr Color SEARCHING{1, 0, 0, 1};
constexpr Color SILHOUETTE = Color::Hex(0x1c1716);

}  // namespace

void UserComponentCtrl::OnCreate() {
    // This already uses ProfilepicComponentImage, so the field must be set before OnCreate runs.
    _Light(false);
    if (WinnerElements) WinnerElements->SetActive(false);
}

void UserComponentCtrl::SetUser(std::optional<Data::UserData> user) {
    _user = std::move(user);
    NameAnimator->SetEnabled(!_user);
    // The flicker may stop with the name half faded, so full opacity is restored here.
    NameText->Object().alpha = 1;
    NameText->SetText(_user ? _user->nickname : Localize("Searching."));
    NameText->color = _user ? WHITE : SEARCHING;
    for (Renderer* soldier : Soldiers) soldier->color = _user ? WHITE : SILHOUETTE;
    _Light(_user.has_value());
}

void UserComponentCtrl::SetAsWinner(bool isTrue) {
    _Light(isTrue);
    if (WinnerElements) WinnerElements->SetActive(isTrue);
}

void UserComponentCtrl::_Light(bool isLit) {
    ProfilepicComponentImage->color = isLit ? PRESENT : ABSENT;
    // The blink plays when the badge is lit, even if it was lit already, but not when it goes
    // dark.
    if (isLit) Animator->SetTrigger("blinkonce");
}

}  // namespace tarnholt
