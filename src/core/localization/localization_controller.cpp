/*
 * Looks texts up by their default-language wording and a column index, and falls back to that
 * wording wherever a translation is lacking. Creation publishes the instance and then, if there is
 * a table and localization is on, builds the table and picks the language. The free functions go
 * through that instance and also work before it exists.
 */
#include "core/localization/localization_controller.h"

#include <algorithm>

#include "core/config.h"
#include "core/store/local_store.h"
#include "core/utils/text.h"
#include "engine/platform/platform.h"

namespace tarnholt {

namespace {

// The signed size lets a negative index fail the test instead of turning into a huge unsigned one.
bool IsOfferedAmong(const std::vector<LocalizationController::LocalizedLanguage>& languages, int index) {
    return index >= 0 && index < std::ssize(languages);
}

}  // namespace

std::vector<LocalizationController::LocalizedLanguage> LocalizationController::ShippedLanguages() {
    // The position is both the table column and the number kept in the player store, so a language
    // inserted in the middle would shift the choices already stored.
    return {{"English", "en"},
            {"German", "de", std::nullopt, true, ','},
            {"French", "fr", std::nullopt, true, ','},
            {"Spanish", "es", std::nullopt, true, ','},
            {"Russian", "ru", std::nullopt, true, ','}};
}

LocalizationController::LocalizationController(std::string tableText, std::vector<LocalizedLanguage> languages)
    : localizedLanguages(std::move(languages)), localizationData(std::move(tableText)) {}

void LocalizationController::OnCreate() {
    instance = this;
    // Without Init the index stays 0, and each text comes back as it was passed in.
    if (!localizationData.empty() && __Config::localizationEnabled) Init();
}

void LocalizationController::Init() {
    localizationEntries = LocalizationTable(localizationData);
    currentLanguageIndex = StartingLanguageIndex(localizedLanguages);
}

int LocalizationController::StartingLanguageIndex(const std::vector<LocalizedLanguage>& languages) {
    if (const int chosen = LocalStore::instance->GetSelectedLanguageIndex(); chosen != -1) {
        // A stored index that is no longer offered, such as 7 among five languages, gives the
        // default and not the device's language.
        return IsOfferedAmong(languages, chosen) ? chosen : 0;
    }
    const std::string deviceLanguage = Platform::instance->SystemLanguage();
    int found = 0;
    for (int i = 0; IsOfferedAmong(languages, i); ++i) {
        if (languages[i].systemLanguage == deviceLanguage) found = i;
    }
    return found;
}

std::string LocalizationController::GetLocalizedWord(std::string_view defaultWord, int languageIndex) const {
    if (onLookUp) onLookUp(defaultWord);
    // Column 0 needs no search: the text passed in already is the default wording, in the caller's
    // own letter case.
    const std::string* translation =
        languageIndex == 0 ? nullptr : localizationEntries.Find(defaultWord, languageIndex);
    return translation ? *translation : std::string(defaultWord);
}

std::string LocalizationController::GetLocalizedWord(std::string_view defaultWord) const {
    return GetLocalizedWord(defaultWord, currentLanguageIndex);
}

void LocalizationController::ChangeLanguage(int languageIndex) {
    if (languageIndex == currentLanguageIndex || !_IsOffered(languageIndex)) return;
    // The index changes before the signal, because listeners read the current language while they
    // refresh.
    currentLanguageIndex = languageIndex;
    OnChangeLanguage.Raise();
    LocalStore::instance->SetSelectedLanguageIndex(languageIndex);
}

bool LocalizationController::_IsOffered(int languageIndex) const {
    return IsOfferedAmong(localizedLanguages, languageIndex);
}

std::string Localize(std::string_view defaultWord) {
    const Handle<LocalizationController>& controller = LocalizationController::instance;
    return controller ? controller->GetLocalizedWord(defaultWord) : std::string(defaultWord);
}

std::string LocalizeLines(std::string_view defaultWord) {
    const std::string oneLine = Utils::ReplaceAll(defaultWord, "^", " ");
    std::string translation = Localize(oneLine);
    // An unchanged result counts as untranslated: "HOLD^FIRE" is looked up as "HOLD FIRE" and, if
    // that comes back, is shown on two lines.
    return translation == oneLine ? Utils::ReplaceAll(defaultWord, "^", "\n") : translation;
}

std::string LocalizeDecimal(std::string number) {
    const Handle<LocalizationController>& controller = LocalizationController::instance;
    // Replaces each point in the string, so pass a number and not a sentence.
    if (controller) std::replace(number.begin(), number.end(), '.', controller->GetCurrentDecimalMark());
    return number;
}

}  // namespace tarnholt
