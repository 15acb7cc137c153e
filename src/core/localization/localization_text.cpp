#include "core/localization/localization_text.h"

#include "core/config.h"
#include "core/localization/localization_controller.h"
#include "core/utils/text.h"
#include "engine/ui/label.h"

namespace tarnholt {

namespace {

std::string WithoutLineBreaks(std::string_view text) {
    return Utils::ReplaceAll(Utils::ReplaceAll(text, "\n", ""), "<br>", "");
}

bool IsBold(Typeface face) { return face == Typeface::BODY || face == Typeface::TITLE; }

Typeface InWeight(Typeface face, bool isBold) {
    if (face == Typeface::TITLE || face == Typeface::TITLE_REGULAR)
        return isBold ? Typeface::TITLE : Typeface::TITLE_REGULAR;
    return isBold ? Typeface::BODY : Typeface::BODY_REGULAR;
}

LocalizationController* ActiveController() {
    return __Config::localizationEnabled ? LocalizationController::instance.Get() : nullptr;
}

}  // namespace

void LocalizationText::OnCreate() {
    _label = Object().Get<Label>();
    if (!_label) return;
    if (!_defaultWord) _defaultWord = WithoutLineBreaks(_label->Text());
    _defaultFont = _label->style.face;
    if (LocalizationController* controller = ActiveController()) {
        controller->OnChangeLanguage.Connect(this, &LocalizationText::RefreshLocalizationText);
    }
    RefreshLocalizationText();
}

void LocalizationText::SetText(std::string_view value) {
    _defaultWord = WithoutLineBreaks(value);
    RefreshLocalizationText();
}

void LocalizationText::RefreshLocalizationText() {
    if (_isDeactivated || !_label) return;
    const LocalizationController* controller = ActiveController();
    if (!controller) {
        _label->SetText(text());
        return;
    }
    _label->SetText(controller->GetLocalizedWord(text()));
    const bool isDefaultLanguage = controller->GetCurrentLanguageIndex() == 0;
    const Typeface face = isDefaultLanguage ? _defaultFont : controller->GetCurrentFont().value_or(_defaultFont);
    _label->style.face = InWeight(face, IsBold(_defaultFont) && controller->IsCurrentFontSupportsBold());
}

}  // namespace tarnholt
