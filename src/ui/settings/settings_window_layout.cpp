/*
 * Builds the settings window and the rows of its language list, and stores the parts that
 * SettingsWindowCtrl later changes in its fields. The room holds two siblings: MainContainer, with
 * the options and the developer area, and LanguageContainer, with the scroll list. The list stays
 * empty here; it gets only a row template, from which OnClickLanguageButton has its rows made.
 */
#include "core/utils/scene_utils.h"
#include "ui/settings/language_item_button_ctrl.h"
#include "ui/settings/settings_window_ctrl.h"
#include "ui/theme/showcase.h"
#include "ui/theme/theme.h"

namespace tarnholt {
namespace {

using namespace Theme;
using Window = SettingsWindowCtrl;

// Shared by the main frame, the developer area and the language panel, so the height stays the
// same when the view changes.
constexpr float HEIGHT = 364;
// The height of 226 holds the picture down to 132, the caption from 134 to 172, and the button
// from 226 - 52 = 174.
constexpr Vec2 TILE{146, 226};
// OnCreate reads this colour back from the sound effects button and uses it for switches that are
// on.
constexpr Color SWITCH_ON = Color::Hex(0xa4e658);

/// A picture and its name over a button whose colour tells its state.
DefaultButtonCtrl& AddOption(GameObject& tile, std::string buttonName, std::string caption, std::string_view picture,
                             Color color) {
    AddShowcase(tile, Top(0, 0, TILE.x, 132), picture, color);
    AddText(tile, "Caption", TopBand(134, 38), std::move(caption), INK_LABEL.Sized(18).Wrapped()).style.lineHeight = 1;
    // The button starts without a caption. The refresh methods of the window write it later,
    // except for the language button, which gets its word in AddOptions.
    DefaultButtonCtrl& button = AddButton(tile, std::move(buttonName), BottomBand(0, 52), "");
    button.Background->SetSprite("ui/button_plain");
    button.Background->color = SWITCH_ON;
    return button;
}

void AddOptions(Window& window, GameObject& row) {
    const auto tile = [&row](const char* name) -> GameObject& { return AddGroup(row, name, Sized(TILE.x, TILE.y)); };
    window.SoundEffectsButton =
        &AddOption(tile("SoundOptions"), "SoundEffectsButton", "Sound effects", "settings/bugle", Color::Hex(0x6aa4b8))
             .OnClick(window, &Window::OnClickSoundEffectsButton);
    window.MusicButton =
        &AddOption(tile("MusicOptions"), "MusicButton", "Music", "settings/gramophone", Color::Hex(0xc8705a))
             .OnClick(window, &Window::OnClickMusicButton);
    window.LocalizationOptions = &tile("LocalizationOptions");
    DefaultButtonCtrl& language = AddOption(*window.LocalizationOptions, "LanguageButton", "Language",
                                            "settings/phrase_book", Color::Hex(0xe2b45c))
                                      .OnClick(window, &Window::OnClickLanguageButton);
    // Translated, this word is the name of the current language.
    Utils::ChangeText(language.Text, "ENGLISH");
    // Shares its place in the row with LocalizationOptions. Three tiles need 3 * 146 + 2 * 18 =
    // 474 of the sheet's 516 units, while four would need 638, so _RefreshSignInButton keeps one
    // of the two hidden.
    window.LoginOptions = &tile("LoginOptions");
    window.GPGSignInButton =
        &AddOption(*window.LoginOptions, "GPGSignInButton", "Games service", "icons/gamepad", Color::Hex(0x7d88b8))
             .OnClick(window, &Window::OnClickGPGSignInButton);
}

void AddMainPanel(Window& window, GameObject& row) {
    GameObject& frame = AddPanel(row, "Frame", Sized(540, HEIGHT));
    // The lower inset of 78 clears the two buttons beneath, which reach up to 14 + 56 = 70.
    GameObject& sheet = AddPanel(frame, "Sheet", Fill(12, 12, 12, 78), Material::PAPER);
    AddOptions(window, AddRow(sheet, "Options", Fill(), 18));
    AddButton(frame, "FeedbackButton", BottomLeft(12, 14, 254, 56), "Send feedback", Finish::CANVAS, "icons/mail")
        .OnClick(window, &Window::OnClickFeedbackButton);
    AddButton(frame, "PrivacyPolicyButton", BottomRight(12, 14, 254, 56), "Privacy Policy", Finish::CANVAS,
              "icons/lock")
        .OnClick(window, &Window::OnClickPrivacyPolicyButton);
}

void AddDeveloperArea(Window& window, GameObject& row) {
    window.RightContainer = &AddPanel(row, "RightContainer", Sized(232, HEIGHT));
    AddText(*window.RightContainer, "Heading", TopBand(10, 34, 10, 10), "Developer", HEADING);
    // Eight buttons in two columns make four rows, 4 * 68 + 3 * 6 = 290 high, within the 304 left
    // between the insets. A fifth row would not fit.
    GameObject& grid = AddGrid(*window.RightContainer, "Operations", Fill(8, 48, 8, 12), {102, 68}, 6, 2);
    // Returns the button's object, so that a caller can keep it for showing and hiding.
    const auto add = [&](const char* name, const char* caption, void (Window::*handler)()) {
        return &AddButton(grid, name, Sized(102, 40), caption, Finish::STEEL).OnClick(window, handler).Object();
    };
    add("ResetButton", "Reset progress", &Window::OnClickResetButton);
    add("RestartAppButton", "Restart", &Window::OnClickRestartAppButton);
    add("UnlockBomberButton", "Hire bomber", &Window::OnClickUnlockBomberButton);
    add("SimulateButton", "Login window", &Window::OnClickSimulateButton);
    add("SaveButton", "Link account", &Window::OnClickSaveButton);
    add("Test2Button", "Log clock", &Window::OnClickTest2Button);
    window.CloudButton = add("CloudButton", "Ad break", &Window::OnClickCloudButton);
    // Kept because OnCreate hides this button outside development, even where the rest of the area
    // shows.
    window.MediationButton = add("MediationButton", "Ad test", &Window::OnClickMediationButton);
}

void AddLanguages(Window& window, GameObject& room) {
    window.LanguageContainer = &AddPanel(room, "LanguageContainer", Sized(600, HEIGHT));
    AddShowcase(*window.LanguageContainer, Left(12, 0, 230, HEIGHT - 24), "settings/phrase_book", Color::Hex(0xe2b45c));
    // The left inset of 250 clears the picture, which ends at 12 + 230 = 242.
    GameObject& well = AddPanel(*window.LanguageContainer, "Well", Fill(250, 12, 12, 12), Material::INSET);
    const ScrollList languages = AddScrollList(well, "Languages", Fill(2), ScrollView::Axis::VERTICAL, 5);
    languages.layout.padding = {0, 5, 0, 5};
    window.LanguageDataListComponent = &languages.list;
    window.LanguageItemButton = {"LanguageItemButton", LanguageItemButtonCtrl::Build};
}

}  // namespace

SettingsWindowCtrl& SettingsWindowCtrl::Build(GameObject& root) {
    auto& window = root.Add<Window>();
    GameObject& room = MakeScreen(window);
    // The row has to exist before the next two calls, which build into it. The language panel goes
    // into the room instead, since as a child of this row it would vanish along with the main
    // view.
    window.MainContainer = &AddRow(room, "MainContainer", Fill());
    AddMainPanel(window, *window.MainContainer);
    AddDeveloperArea(window, *window.MainContainer);
    AddLanguages(window, room);
    return window;
}

LanguageItemButtonCtrl& LanguageItemButtonCtrl::Build(GameObject& root) {
    root.size = {322, 61};
    auto& row = root.Add<LanguageItemButtonCtrl>();
    // MakeButton supplies the face but not the Background and Text used by SetData, so both are
    // set below.
    row.Control = &MakeButton(root).OnClick(row, &LanguageItemButtonCtrl::OnClickThis);
    GameObject& face = *row.Control->Face;
    row.Control->Background = &AddImage(face, "BG", Fill(), {}, Image::Mode::SLICED);
    // The insets keep the name clear of the code plate, which ends at 16 + 46 = 62, and of the
    // tick, which takes 16 + 36 = 52 on the right. SetData hands in a word that is already
    // translated.
    row.Control->Text = &AddVerbatim(face, "Text", Fill(76, 4, 56, 6), "", HEADING.Sized(22).Left());
    GameObject& plate = AddPlate(face, "Code", Left(16, 1, 46, 34), Palette::CHARCOAL).Object();
    row.CodeText = &AddVerbatim(plate, "CodeText", Fill(), "", NUMBER.Sized(19));
    row.TickMark = &AddImage(face, "TickMark", Right(16, 1, 36, 36), "icons/check").Object();
    return row;
}

}  // namespace tarnholt
