/*
 * Checks translation from table to screen: the fixture's small table goes into
 * LocalizationController, LocalizationText puts the words into labels, and LocalizeLines and
 * LocalizeDecimal follow the current language too. Languages are chosen by index, 0 being the
 * English key column, and a chosen index is kept in the store so that it outlives a reload of the
 * core. The last test leaves the small table aside and collects the faults of the shipped one.
 */
#include <fmt/core.h>
#include <gmock/gmock.h>

#include <algorithm>
#include <regex>

#include "core/localization/localization_controller.h"
#include "core/localization/localization_text.h"
#include "core/utils/scene_utils.h"
#include "core/utils/text.h"
#include "engine/platform/assets.h"
#include "engine/ui/label.h"
#include "support/core_test.h"

namespace tarnholt {
namespace {

class LocalizationTest : public CoreTest {
protected:
    LocalizationTest() {
        // A caret stands for a comma inside a cell, since commas separate the cells. "play^ NOW"
        // repeats the first key in another case and must lose to it. "Élite" has no French cell
        // and "Back" an empty German one, so both fall back to the English.
        localizationTable =
            "English,German,French\n"
            "Play^ now,Spiel^ jetzt,Jouer^ maintenant\n"
            "play^ NOW,Zweite,Seconde\n"
            "Élite,Elite\n"
            "Back,,Retour\n"
            "Hold the line,Haltet die Linie,Tenez la ligne\n";
    }

    static LocalizationController& Controller() { return *LocalizationController::instance; }

    Label& AddLabel(std::string text) {
        Label& label = Root().AddChild("Label").Add<Label>(std::move(text));
        label.Object().Add<LocalizationText>();
        return label;
    }
};

TEST_F(LocalizationTest, LookUps) {
    // Case is ignored, even for the É, and a word without a translation comes back as it was
    // passed in. The header is no entry: if it were, "English" would give "German".
    const std::tuple<const char*, int, const char*> cases[] = {{"PLAY, NOW", 2, "Jouer, maintenant"},
                                                               {"PLAY, NOW", 0, "PLAY, NOW"},
                                                               {"élite", 1, "Elite"},
                                                               {"Élite", 2, "Élite"},
                                                               {"Back", 1, "Back"},
                                                               {"English", 1, "English"},
                                                               {"Unknown", 1, "Unknown"}};
    for (const auto& [word, language, shown] : cases) EXPECT_EQ(Controller().GetLocalizedWord(word, language), shown);
}

TEST_F(LocalizationTest, LabelsFollowTheLanguage) {
    Label& label = AddLabel("Play,\n <br>now");
    Label& fixed = AddLabel("Back");
    fixed.Object().Get<LocalizationText>()->Deactivate();
    // A label that is gone before the language changes must not trouble ChangeLanguage.
    AddLabel("Back").Object().Destroy();
    Step();
    EXPECT_EQ(label.Text(), "Play, now");

    Controller().ChangeLanguage(2);
    EXPECT_EQ(label.Text(), "Jouer, maintenant");
    EXPECT_EQ(fixed.Text(), "Back");
    // The new text is taken as a key and shown in the current language. The key is kept beside the
    // translation, or the switch to 0 could not bring "Back" out of "Retour".
    Utils::ChangeText(label, "Back");
    EXPECT_EQ(label.Text(), "Retour");
    Controller().ChangeLanguage(0);
    EXPECT_EQ(label.Text(), "Back");
}

TEST_F(LocalizationTest, ALineBrokenByACaretIsTranslatedWhole) {
    // Here the caret breaks the line, and the lookup takes it as a space: "Hold^the line" finds
    // the row "Hold the line". A translation replaces the whole text and loses the break, while
    // English and a text without an entry, such as "Dig^in", keep it.
    EXPECT_EQ(LocalizeLines("Hold^the line"), "Hold\nthe line");
    Controller().ChangeLanguage(1);
    EXPECT_EQ(LocalizeLines("Hold^the line"), "Haltet die Linie");
    EXPECT_EQ(LocalizeLines("Dig^in"), "Dig\nin");
}

TEST_F(LocalizationTest, ANumberTakesTheDecimalMarkOfTheLanguage) {
    const std::tuple<int, const char*> cases[] = {{0, "x1.5 +0.25"}, {1, "x1,5 +0,25"}, {4, "x1,5 +0,25"}};
    for (const auto& [language, shown] : cases) {
        Controller().ChangeLanguage(language);
        EXPECT_EQ(LocalizeDecimal("x1.5 +0.25"), shown);
    }
}

TEST_F(LocalizationTest, TheChoiceIsStoredAndOneBeyondTheListFallsBack) {
    Controller().ChangeLanguage(0);
    EXPECT_EQ(store->GetSelectedLanguageIndex(), -1);
    Controller().ChangeLanguage(1);
    RestartCore();
    EXPECT_EQ(AddLabel("Play, now").Text(), "Spiel, jetzt");
    // -9 stands for negative indices other than -1, which means that nothing is stored.
    for (const int stored : {5, -9}) {
        store->SetSelectedLanguageIndex(stored);
        LoadCore();
        EXPECT_EQ(Controller().GetCurrentLanguageIndex(), 0);
    }
}

TEST_F(LocalizationTest, TheDevicesLanguageIsUsedWithItsFaceButNotStored) {
    using Languages = std::vector<LocalizationController::LocalizedLanguage>;
    // "Retour" comes from column 2, so C was picked: the code of A does not match, and B has the
    // matching code but is barred by its false. That bars B from the automatic pick alone, as
    // ChangeLanguage(1) still selects it. The face of a label changes together with its language.
    Root().Add<LocalizationController>(localizationTable,
                                       Languages{{"A", "xx"}, {"B", "en", {}, false}, {"C", "en", Typeface::TITLE}});
    const Label& label = AddLabel("Back");
    EXPECT_EQ(label.Text(), "Retour");
    EXPECT_EQ(label.style.face, Typeface::TITLE);
    EXPECT_EQ(store->GetSelectedLanguageIndex(), -1);
    Controller().ChangeLanguage(1);
    EXPECT_EQ(label.style.face, Typeface::BODY_REGULAR);
    Controller().ChangeLanguage(0);
    EXPECT_EQ(label.style.face, Typeface::BODY);
}

/// What a reader of each language would stumble on in the shipped table: stray spaces, straight quotes, French
/// punctuation without its space, Spanish without its opening marks, and English left standing in another column.
/// The English column is the key that the code and the definitions look up, and is taken as it stands.
TEST_F(LocalizationTest, TheShippedTextsKeepEachLanguagesWriting) {
    const std::vector<std::string> lines = Utils::Split(Assets::instance->ReadText("localization.csv"), '\n');
    const std::vector<std::string> languages = Utils::Split(lines.front(), ',');
    // A name that is not in the header gives languages.size(), which no cell index reaches, so the
    // checks for that language are then passed over in silence.
    const auto column = [&](std::string_view language) {
        return static_cast<size_t>(std::find(languages.begin(), languages.end(), language) - languages.begin());
    };
    // Counts strings rather than characters because ¡ and ¿ take more than one byte in UTF-8. The
    // part must not be empty, or the search would never move on.
    const auto count = [](std::string_view text, std::string_view part) {
        size_t found = 0;
        for (size_t at = text.find(part); at != std::string_view::npos; at = text.find(part, at + part.size())) ++found;
        return found;
    };
    const auto words = [](const std::string& text, const std::regex& word) {
        return std::distance(std::sregex_iterator(text.begin(), text.end(), word), std::sregex_iterator());
    };
    const std::regex englishWord("[A-Za-z]{2,}"), longLatinWord("[A-Za-z]{4,}");
    // The first pattern lets a mark follow another ! or ?, so "Quoi ?!" passes and "Quoi?" does
    // not. It needs a character before the mark, so a cell that begins with one passes.
    const std::regex frenchMarkWithoutSpace("[^ !?][!?:;]"), markAfterSpace(" [!?:;]");

    std::vector<std::string> problems;
    for (size_t line = 1; line < lines.size(); ++line) {
        const std::vector<std::string> cells = Utils::Split(lines[line], ',');
        for (size_t i = 0; i < cells.size() && i < languages.size(); ++i) {
            const std::string& cell = cells[i];
            const auto fail = [&](std::string_view problem) {
                problems.push_back(fmt::format("line {} {}: \"{}\" {}", line + 1, languages[i], cell, problem));
            };
            if (cell.find("  ") != std::string::npos || cell.starts_with(' ') || cell.ends_with(' '))
                fail("has a stray space");
            if (cell.find('"') != std::string::npos) fail("has a straight quote");
            if (i == column("French")) {
                if (std::regex_search(cell, frenchMarkWithoutSpace)) fail("wants a space before ! ? : ;");
            } else if (i > 0 && std::regex_search(cell, markAfterSpace)) {
                fail("has a space before ! ? : ;");
            }
            if (i == column("Spanish") &&
                (count(cell, "¡") != count(cell, "!") || count(cell, "¿") != count(cell, "?")))
                fail("lacks an opening ¡ or ¿");
            if (i == column("Russian") && std::regex_search(cell, longLatinWord)) fail("has a word in Latin letters");
            // Names and short words may rightly be the same in two languages, so three words are
            // needed: "Hold the line" left in another column is reported, "Back" is not.
            if (i > 0 && cell == cells.front() && words(cell, englishWord) >= 3)
                fail("is the English left untranslated");
        }
    }
    EXPECT_THAT(problems, testing::IsEmpty());
}

}  // namespace
}  // namespace tarnholt
