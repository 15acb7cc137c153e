#include "core/localization/localization_controller.h"
#include "core/localization/localization_text.h"
#include "core/utils/scene_utils.h"
#include "engine/ui/label.h"
#include "support/core_test.h"

namespace tarnholt {
namespace {

class LocalizationTest : public CoreTest {
protected:
    LocalizationTest() {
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
    AddLabel("Back").Object().Destroy();
    Step();
    EXPECT_EQ(label.Text(), "Play, now");

    Controller().ChangeLanguage(2);
    EXPECT_EQ(label.Text(), "Jouer, maintenant");
    EXPECT_EQ(fixed.Text(), "Back");
    Utils::ChangeText(label, "Back");
    EXPECT_EQ(label.Text(), "Retour");
    Controller().ChangeLanguage(0);
    EXPECT_EQ(label.Text(), "Back");
}

TEST_F(LocalizationTest, ALineBrokenByACaretIsTranslatedWhole) {
    EXPECT_EQ(LocalizeLines("Hold^the line"), "Hold\nthe line");
    Controller().ChangeLanguage(1);
    EXPECT_EQ(LocalizeLines("Hold^the line"), "Haltet die Linie");
    EXPECT_EQ(LocalizeLines("Dig^in"), "Dig\nin");
}

TEST_F(LocalizationTest, TheChoiceIsStoredAndOneBeyondTheListFallsBack) {
    Controller().ChangeLanguage(0);
    EXPECT_EQ(store->GetSelectedLanguageIndex(), -1);
    Controller().ChangeLanguage(1);
    RestartCore();
    EXPECT_EQ(AddLabel("Play, now").Text(), "Spiel, jetzt");
    for (const int stored : {5, -9}) {
        store->SetSelectedLanguageIndex(stored);
        LoadCore();
        EXPECT_EQ(Controller().GetCurrentLanguageIndex(), 0);
    }
}

TEST_F(LocalizationTest, TheDevicesLanguageIsUsedWithItsFaceButNotStored) {
    using Languages = std::vector<LocalizationController::LocalizedLanguage>;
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

}  // namespace
}  // namespace tarnholt
