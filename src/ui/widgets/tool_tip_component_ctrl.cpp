#include "ui/widgets/tool_tip_component_ctrl.h"

#include "core/localization/localization_controller.h"
#include "core/store/local_store.h"
#include "core/utils/text.h"
#include "ui/framework/ui_controller.h"
#include "ui/theme/controls.h"

namespace tarnholt {
namespace {

constexpr float TEXT_DELAY = 0.05f;
constexpr float WIDEST_TEXT = 130;
constexpr Vec2 TEXT_MARGIN{SpeechBubble::TAIL + 10, SpeechBubble::TAIL + 7};

}  // namespace

ToolTipComponentCtrl& ToolTipComponentCtrl::Build(GameObject& root) {
    auto& tip = root.Add<ToolTipComponentCtrl>();
    root.ignoresPointer = true;
    tip.Bubble = &SpeechBubble::AddTo(root);
    const Theme::Spot inside = Theme::Fill(TEXT_MARGIN.x - 1, TEXT_MARGIN.y - 1, TEXT_MARGIN.x - 1, TEXT_MARGIN.y - 1);
    tip.Text = &Theme::AddVerbatim(root, "Text", inside, "", Theme::INK_LABEL.Sized(14).Wrapped());
    root.Add<LabelFit>(*tip.Text, TEXT_MARGIN, WIDEST_TEXT);
    Theme::MakePulse(root, 0.04f);
    return tip;
}

void ToolTipComponentCtrl::SetData(const std::string& message, Direction direction) {
    _message = message;
    Object().alpha = 0;
    Bubble->SetDirection(direction);
    Object().MoveTo({});
    if (IsRunning()) OnEnable();
}

// Again at each showing: the language may have changed.
void ToolTipComponentCtrl::OnEnable() {
    Invoke(TEXT_DELAY, [this] {
        Text->SetText(LocalizeLines(_message));
        Object().alpha = 1;
    });
}

void TutorialTooltipCtrl::OnCreate() {
    auto* button = Object().Get<DefaultButtonCtrl>();
    if (!UIController::instance || !button || tutorialToolTipId.empty() || !tooltipPosition) return;
    if (LocalStore::instance->IsTutorialTooltipPlayed(tutorialToolTipId)) return;

    button->OnClick(*this, &TutorialTooltipCtrl::OnClickThis);
    auto& tip = tooltipPosition->Instantiate("ToolTipComponent", ToolTipComponentCtrl::Build);
    tip.SetData(toolTipMessage, toolTipDirection);
    _toolTipInstance = &tip.Object();
}

void TutorialTooltipCtrl::OnEnable() {
    if (_toolTipInstance)
        _toolTipInstance->SetActive(!LocalStore::instance->IsTutorialTooltipPlayed(tutorialToolTipId));
}

void TutorialTooltipCtrl::OnClickThis() {
    if (!_toolTipInstance) return;
    LocalStore::instance->SetTutorialTooltipPlayed(tutorialToolTipId);
    _toolTipInstance->Destroy();
}

}  // namespace tarnholt
