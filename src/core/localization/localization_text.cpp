/*
 * Keeps a label's default wording and face, and writes the translated text and a fitting face into
 * the label on each refresh. Creation, a new text and a change of language all end in that one
 * refresh.
 */
#include "core/localization/localization_text.h"

#include "core/config.h"
#include "core/localization/localization_controller.h"
#include "core/utils/text.h"
#include "engine/ui/label.h"

namespace tarnholt {

namespace {

// Nothing takes the place of a break, so "a\nb" becomes "ab".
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
    TextComponent = Object().Get<Label>();
    if (!TextComponent) return;
    // A text set before creation wins over the label's own.
    if (!defaultWord) defaultWord = WithoutLineBreaks(TextComponent->Text());
    // Remembered once, because a refresh overwrites the label's face.
    defaultFont = TextComponent->style.face;
    if (LocalizationController* controller = ActiveController()) {
        controller->OnChangeLanguage.Connect(this, &LocalizationText::RefreshLocalizationText);
    }
    RefreshLocalizationText();
}

void LocalizationText::SetText(std::string_view value) {
    defaultWord = WithoutLineBreaks(value);
    RefreshLocalizationText();
}

void LocalizationText::RefreshLocalizationText() {
    // Deactivating does not disconnect the signal, so the flag is tested here.
    if (isDeactivated || !TextComponent) return;
    const LocalizationController* controller = ActiveController();
    if (!controller) {
        TextComponent->SetText(text());
        return;
    }
    TextComponent->SetText(controller->GetLocalizedWord(text()));
    const bool isDefaultLanguage = controller->GetCurrentLanguageIndex() == 0;
    // In the default language a label keeps its own face, even if that language names a font.
    const Typeface face = isDefaultLanguage ? defaultFont : controller->GetCurrentFont().value_or(defaultFont);
    const bool isUsingBold = IsBold(defaultFont);
    // Bold needs both a bold original and a language that supports it: TITLE turns into
    // TITLE_REGULAR where bold is unsupported, while BODY_REGULAR never gains weight.
    TextComponent->style.face = InWeight(face, isUsingBold && controller->IsCurrentFontSupportsBold());
}

}  // namespace tarnholt
