/*
 * Lays out the result dialog from top to bottom: the two sides, a row of three tallies and a row
 * of buttons. Build stores the parts that depend on the outcome in the controller, whose
 * SetOptions then fills in the texts, marks the winner and chooses between the rematch and video
 * buttons.
 */
#include "ui/theme/theme.h"
#include "versus/windows/face_off.h"
#include "versus/windows/result_window_multiplayer_ctrl.h"

namespace tarnholt {

using namespace Theme;

namespace {

/// Returns the label of its number.
Label& AddTally(GameObject& tally, std::string name, std::string_view icon, std::string caption) {
    // In a well 198 wide, the icon ends at 8 + 32 = 40 and the caption runs from 46 to 198 - 66 =
    // 132. The number starts at 198 - 12 - 52 = 134, so a wider number band needs a larger right
    // inset for the caption.
    AddImage(tally, "Icon", Left(8, 0, 32, 32), icon);
    AddText(tally, "Caption", Fill(46, 4, 66, 4), std::move(caption), LABEL.Left());
    return AddVerbatim(tally, std::move(name), RightBand(12, 52, 4, 4), "0", NUMBER.Sized(20).Right());
}

}  // namespace

ResultWindowMultiplayerCtrl& ResultWindowMultiplayerCtrl::Build(GameObject& root) {
    using Window = ResultWindowMultiplayerCtrl;
    auto& window = root.Add<Window>();
    // The title is a first value; SetOptions changes it to match the outcome.
    const Dialog dialog = MakeDialog(window, {660, 420}, "Victory");
    window.TitleText = dialog.title;
    // The band of 222 covers the 210 or so that a face-off with badges needs, and leaves 8 units
    // above the tallies at 230.
    const FaceOff sides = AddFaceOff(dialog.body, TopBand(0, 222), "farmland");
    window.UserComponent = &sides.user;
    window.OpponentComponent = &sides.opponent;

    GameObject& tallies = AddRow(dialog.body, "Tallies", TopBand(230, 44));
    const auto addWell = [&tallies](std::string name) -> GameObject& {
        return AddPanel(tallies, std::move(name), Sized(198, 44), Material::INSET);
    };
    window.SpentText = &AddTally(addWell("Spent"), "SpentText", "courage_points_icon", "SPENT");
    window.DeathsText = &AddTally(addWell("Deaths"), "DeathsText", "icons/skull", "DEATHS");
    window.CoinCountText = &AddTally(addWell("Coins"), "CoinCountText", "coin_icon", "EARNED");

    GameObject& buttons = AddRow(dialog.body, "Buttons", BottomBand(2, 52), 2 * MARGIN);
    const Spot button = Sized(220, 52);
    AddButton(buttons, "MainMenuButton", button, "MAIN MENU", Finish::STEEL, "icons/home")
        .OnClick(window, &Window::OnClickMainMenuButton);
    window.TryAgainButton = &AddButton(buttons, "TryAgainButton", button, "REMATCH", Finish::GREEN, "icons/retry")
                                 .OnClick(window, &Window::OnClickTryAgainButton)
                                 .Object();
    window.X3Panel = &AddButton(buttons, "X3Panel", button, "COINS x3", Finish::GREEN, "icons/video")
                          .OnClick(window, &Window::OnClickCoinsPanel)
                          .Object();
    return window;
}

}  // namespace tarnholt
