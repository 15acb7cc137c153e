/*
 * Fills one row of the language list from its index, marks the language in use, and passes a tap
 * up to the settings window, which changes the language.
 */
#include "ui/settings/language_item_button_ctrl.h"

#include <algorithm>
#include <cctype>

#include "core/localization/localization_controller.h"
#include "ui/settings/settings_window_ctrl.h"
#include "ui/theme/controls.h"

namespace tarnholt {

void LanguageItemButtonCtrl::SetData(const UIBehaviourOptions& data) {
    languageIndex = dynamic_cast<const LanguageItemButtonOptions&>(data).languageindex;
    const LocalizationController& localization = *LocalizationController::instance;
    Label& name = *Control->Text;
    name.SetText(localization.GetLocalizedWord("ENGLISH", languageIndex));
    // A language without a font of its own keeps the label's present face.
    name.style.face = localization.GetFont(languageIndex).value_or(name.style.face);

    std::string code = localization.localizedLanguages.at(languageIndex).systemLanguage;
    // Works on a copy, so "fr" becomes "FR" on the plate alone. The unsigned char matters, since
    // toupper is undefined for negative values.
    std::ranges::transform(code, code.begin(), [](unsigned char c) { return std::toupper(c); });
    CodeText->SetText(code);

    const bool isCurrent = languageIndex == localization.GetCurrentLanguageIndex();
    Theme::SetFinish(*Control, isCurrent ? Theme::Finish::BRASS : Theme::Finish::CANVAS);
    TickMark->SetActive(isCurrent);
}

void LanguageItemButtonCtrl::OnClickThis() {
    Object().GetInParent<SettingsWindowCtrl>()->OnSelectLanguage(languageIndex);
}

}  // namespace tarnholt
