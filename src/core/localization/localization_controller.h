#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/localization/localization_table.h"
#include "engine/base/signal.h"
#include "engine/render/text_layout.h"
#include "engine/scene/component.h"

namespace tarnholt {

/// Translates the game's texts, which are written in the default language, and keeps the player's choice of language.
/// A language's index is its column in the table.
class LocalizationController : public Component {
public:
    struct LocalizedLanguage {
        std::string language;
        /// The ISO 639 code of the devices that start in this language.
        std::string systemLanguage;
        /// For a script that only one face can show; without it every label keeps its own face.
        std::optional<Typeface> font;
        bool isBoldSupported = true;
        /// What stands between the whole number and its fraction, as in "0,8".
        char decimalMark = '.';
    };

    static inline Handle<LocalizationController> instance;
    /// Hears every text that is looked up, in whatever language, so that the content check can list what needs a
    /// translation.
    static inline std::function<void(std::string_view)> onLookUp;

    /// The languages of assets/localization.csv.
    static std::vector<LocalizedLanguage> ShippedLanguages();

    /// The player store must be loaded before this is created.
    explicit LocalizationController(std::string tableText,
                                    std::vector<LocalizedLanguage> languages = ShippedLanguages());

    /// Builds the table and chooses the language: the player's, or else the device's, or else the default.
    void Init();
    /// The language that Init chooses among these, by index.
    static int StartingLanguageIndex(const std::vector<LocalizedLanguage>& languages);

    /// A text without a translation comes back as it is.
    std::string GetLocalizedWord(std::string_view defaultWord, int languageIndex) const;
    std::string GetLocalizedWord(std::string_view defaultWord) const;
    std::optional<Typeface> GetFont(int languageIndex) const { return localizedLanguages.at(languageIndex).font; }
    std::optional<Typeface> GetCurrentFont() const { return GetFont(currentLanguageIndex); }
    bool IsCurrentFontSupportsBold() const { return localizedLanguages.at(currentLanguageIndex).isBoldSupported; }
    int GetCurrentLanguageIndex() const { return currentLanguageIndex; }
    char GetCurrentDecimalMark() const { return localizedLanguages.at(currentLanguageIndex).decimalMark; }
    void ChangeLanguage(int languageIndex);

    const std::vector<LocalizedLanguage> localizedLanguages;
    Signal<> OnChangeLanguage;

private:
    void OnCreate() override;
    bool _IsOffered(int languageIndex) const;

    std::string localizationData;
    LocalizationTable localizationEntries;
    int currentLanguageIndex = 0;
};

/// The text in the player's language, for building longer texts from translated pieces.
std::string Localize(std::string_view defaultWord);
/// For a text in which each '^' breaks the line. The table cannot hold a break, so the translation is found with a
/// space in its place and wraps by itself; an untranslated text keeps its breaks.
std::string LocalizeLines(std::string_view defaultWord);
/// A number written with a decimal point, such as "x1.5", with the player's language's decimal mark in its place.
std::string LocalizeDecimal(std::string number);

}  // namespace tarnholt
