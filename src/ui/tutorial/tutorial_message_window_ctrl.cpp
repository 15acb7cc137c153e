/*
 * Builds the officer's note near the top of the screen and fills in its message. Build makes the
 * label, with no text yet, and SetOptions writes into it, so Build has to come first.
 */
#include "ui/tutorial/tutorial_message_window_ctrl.h"

#include "core/utils/scene_utils.h"
#include "ui/theme/theme.h"

namespace tarnholt {

using namespace Theme;

TutorialMessageWindowCtrl& TutorialMessageWindowCtrl::Build(GameObject& root) {
    auto& window = root.Add<TutorialMessageWindowCtrl>();
    window.waitsForCrate = false;
    GameObject& note = AddGroup(root, "Note", Top(24, 60, 360, 76));
    // The whole note is the button: paper and portrait go on its face, so a tap on either closes
    // the window.
    GameObject& face = *MakeButton(note).OnClick(window, &ClosableWindowCtrl::Close).Face;
    GameObject& paper = AddPanel(face, "Paper", Fill(56, 4, 0, 4), Material::PAPER);
    // The paper starts at 56 and the text 28 further in, at 84, which clears the portrait's 76.
    window.MessageText = &AddText(paper, "MessageText", Fill(28, 8, 14, 8), {}, INK_BODY);
    GameObject& portrait =
        AddImage(face, "Portrait", LeftBand(0, 76), "ui/card_selected", Image::Mode::SLICED).Object();
    AddImage(portrait, "Officer", Fill(5), "avatar_officer");
    MakeAnimated(window, &note);
    return window;
}

void TutorialMessageWindowCtrl::SetOptions(WindowOptions newOptions) {
    // The base stores the options that OptionsAs reads below.
    ClosableWindowCtrl::SetOptions(std::move(newOptions));
    instance = this;
    Utils::ChangeText(MessageText, OptionsAs<TutorialMessageWindowOptions>()->message);
}

}  // namespace tarnholt
