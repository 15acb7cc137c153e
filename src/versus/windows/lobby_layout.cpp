/*
 * Builds the object trees of three windows: the versus entrance, the Wi-Fi lobby and the notice
 * about online battles. A Build function adds the controller to the root, lays out a screen or
 * dialog, and connects its buttons to handlers of that controller. Labels, buttons and containers
 * that must change later are stored in the controller's public fields, which its SetOptions and
 * click handlers then use without a null check. So a Build has to be complete before the window
 * gets its options.
 */
#include "ui/theme/theme.h"
#include "versus/windows/face_off.h"
#include "versus/windows/local_game_window_ctrl.h"
#include "versus/windows/multiplayer_window_ctrl.h"
#include "versus/windows/pvp_window_ctrl.h"

namespace tarnholt {

using namespace Theme;

namespace {

constexpr float BRIEFING_HEIGHT = 100;
constexpr float SIGNAL_PERIOD = 1.6f;

/// A sheet of orders below the picture, with room for the main button on its right.
struct Briefing {
    GameObject& sheet;
    Label& text;
};

// The right inset of 250 keeps heading and text clear of the main button, which takes 16 + 220 =
// 236 units from that edge and so leaves 14 free. On the left the icon ends at 16 + 62 = 78, and
// the text starts at 90. A change to one of these numbers needs a look at the others, here and in
// AddMainButton.
Briefing AddBriefing(GameObject& page, std::string_view icon, std::string heading, std::string text) {
    GameObject& sheet = AddPanel(page, "Briefing", BottomBand(0, BRIEFING_HEIGHT), Material::PAPER);
    AddImage(sheet, "Icon", Left(16, 0, 62, 62), icon);
    AddText(sheet, "Heading", TopBand(10, 32, 90, 250), std::move(heading), INK_TITLE.Left());
    return {sheet,
            AddText(sheet, "StatusText", Fill(90, 42, 250, 12), std::move(text), INK_BODY.Aligned(Anchor::TOP_LEFT))};
}

DefaultButtonCtrl& AddMainButton(const Briefing& briefing, std::string name, std::string caption) {
    return AddButton(briefing.sheet, std::move(name), Right(16, 0, 220, 66), std::move(caption), Finish::RED,
                     "icons/play");
}

FaceOff AddFramedFaceOff(GameObject& page, std::string_view landscape) {
    // The frame stops BRIEFING_HEIGHT + MARGIN above the lower edge of the page. The briefing
    // fills the lowest BRIEFING_HEIGHT units, so a gap of one MARGIN remains between the two.
    return AddFaceOff(AddPanel(page, "Frame", Fill(0, 0, 0, BRIEFING_HEIGHT + MARGIN)), Fill(10), landscape);
}

void AddWireless(GameObject& field, float x) {
    GameObject& mast = AddImage(field, "Wireless", Bottom(x, 12, 132, 165), "versus/wireless").Object();
    GameObject& waves =
        AddImage(AddGroup(mast, "Aerial", Top(-11, -18, 110, 64)), "Waves", Fill(), "versus/waves").Object();
    // The callback runs long after this function has returned. Capturing by reference still works
    // because `waves` is itself a reference to the scene object, which has to live as long as the
    // loop does.
    MakeLoop(waves, SIGNAL_PERIOD, [&waves](float t) {
        // The waves grow from 0.7 at t = 0 to 1.2 at t = 1. They stay opaque until t = 2/3, then
        // fade: at t = 0.9 alpha is 0.3, and at t = 1 it is 0, which hides the jump back to the
        // small size.
        waves.scale = Vec2(0.7f + t / 2);
        waves.alpha = std::min(1.f, 3 * (1 - t));
    });
}

/// One of the two ways into a match: a picture above a sheet with its controls.
struct Choice {
    GameObject& field;
    GameObject& sheet;
};

// The picture ends 170 units above the frame's lower edge, and the sheet reaches up to 10 + 156 =
// 166, so 4 units separate them.
Choice AddChoice(GameObject& page, std::string name, const Spot& spot, std::string_view landscape) {
    GameObject& frame = AddPanel(page, std::move(name), spot);
    return {AddField(frame, Fill(10, 10, 10, 170), landscape),
            AddPanel(frame, "Sheet", BottomBand(10, 156, 10, 10), Material::PAPER)};
}

void AddHostChoice(LocalGameWindowCtrl& window) {
    // Host takes the left half and gives up MARGIN / 2 on its right; Join does the same on its
    // left, which makes one full MARGIN between them.
    const auto [field, sheet] =
        AddChoice(*window.LookingClientsContainer, "Host", Share({0, 0}, {0.5f, 1}, {.right = MARGIN / 2}), "farmland");
    AddWireless(field, -56);
    AddSoldier(field, "officer", {62, 14}, 150);
    AddText(sheet, "Heading", TopBand(9, 32, 16, 16), "HOST A GAME", INK_TITLE.Sized(22));
    AddText(sheet, "Text", TopBand(42, 44, 20, 20), "Hold the field and wait for a commander on your Wi-Fi network.",
            INK_BODY);
    AddButton(sheet, "HostButton", Bottom(0, 14, 220, 48), "HOST")
        .OnClick(window, &LocalGameWindowCtrl::OnClickHostButton);
}

void AddJoinChoice(LocalGameWindowCtrl& window) {
    using Window = LocalGameWindowCtrl;
    const auto [field, sheet] =
        AddChoice(*window.LookingClientsContainer, "Join", Share({0.5f, 0}, {1, 1}, {.left = MARGIN / 2}), "forest");
    AddWireless(field, 78);
    AddSoldier(field, "officer", {-52, 14}, 150, true);
    // _RefreshBrowsePage writes this label and PlayerNameText, first when SetOptions shows the
    // browse page and again whenever the list or the selection changes.
    window.FoundedPlayersCountText =
        &AddVerbatim(sheet, "FoundedPlayersCountText", TopBand(9, 32, 16, 16), "", INK_TITLE.Sized(22));
    // The insets of 66 leave room for the arrow buttons at both ends, which take 16 + 44 = 60
    // units and so stand 6 away from the well.
    GameObject& well = AddPanel(sheet, "Well", TopBand(44, 42, 66, 66), Material::INSET);
    window.PlayerNameText = &AddVerbatim(well, "PlayerNameText", Fill(10, 2, 10, 2), "", NUMBER);
    window.PlayerNameText->Object().Add<PlayersText>();
    AddIconButton(sheet, "LeftButton", TopLeft(16, 43, 44, 44), "icons/back")
        .OnClick(window, &Window::OnClickLeftButton);
    AddIconButton(sheet, "RightButton", TopRight(16, 43, 44, 44), "icons/advance")
        .OnClick(window, &Window::OnClickRightButton);
    AddButton(sheet, "JoinButton", Bottom(0, 14, 220, 48), "JOIN").OnClick(window, &Window::OnClickJoinButton);
}

// Host and guest share this page. _EnterLobby hides the action button for the guest, which is why
// its object is stored as well as its caption.
void AddLobbyPage(LocalGameWindowCtrl& window) {
    const FaceOff sides = AddFramedFaceOff(*window.JoinLobbyContainer, "forest");
    window.UserComponent = &sides.user;
    window.OpponentComponent = &sides.opponent;
    const Briefing briefing = AddBriefing(*window.JoinLobbyContainer, "icons/troops", "LOBBY",
                                          "The host starts the battle when both commanders are on the field.");
    DefaultButtonCtrl& action = AddMainButton(briefing, "JoinLobbyActionButton", "Start");
    action.OnClick(window, &LocalGameWindowCtrl::OnClickJoinLobbyActionButton);
    window.JoinLobbyActionButton = &action.Object();
    window.JoinLobbyActionButtonText = action.Text;
}

}  // namespace

MultiplayerWindowCtrl& MultiplayerWindowCtrl::Build(GameObject& root) {
    auto& window = root.Add<MultiplayerWindowCtrl>();
    GameObject& room = MakeScreen(window);
    const FaceOff sides = AddFramedFaceOff(room, "farmland");
    window.UserComponent = &sides.user;
    window.OpponentComponent = &sides.opponent;
    const Briefing briefing = AddBriefing(room, "icons/gamepad", "COMPUTER OPPONENT", "");
    // SetOptions fills this text, depending on whether a match is on offer, and OnClickNPCButton
    // replaces it once the challenge is made.
    window.StatusText = &briefing.text;
    window.NPCButton = &AddMainButton(briefing, "NPCButton", "FIGHT")
                            .OnClick(window, &MultiplayerWindowCtrl::OnClickNPCButton)
                            .Object();
    return window;
}

LocalGameWindowCtrl& LocalGameWindowCtrl::Build(GameObject& root) {
    auto& window = root.Add<LocalGameWindowCtrl>();
    // The discovery has a child object of its own, so Close can destroy it without touching the
    // rest of the window. The type is qualified because the member of the same name hides it here.
    window.ServerDiscovery = &root.AddChild("ServerDiscovery").Add<tarnholt::ServerDiscovery>();
    GameObject& room = MakeScreen(window);
    // Both containers must exist before the three calls below, which dereference them as parents.
    window.LookingClientsContainer = &AddGroup(room, "LookingClientsContainer");
    window.JoinLobbyContainer = &AddGroup(room, "JoinLobbyContainer");
    AddHostChoice(window);
    AddJoinChoice(window);
    AddLobbyPage(window);
    return window;
}

PVPWindowCtrl& PVPWindowCtrl::Build(GameObject& root) {
    auto& window = root.Add<PVPWindowCtrl>();
    const Dialog dialog = MakeDialog(window, {560, 372}, "ONLINE BATTLES");
    AddFaceOffPicture(dialog.body, TopBand(0, 170), "pass");
    AddText(dialog.body, "Text", TopBand(176, 56, 16, 16),
            "Other commanders have heard of your victories, but the lines to their headquarters are not laid yet. "
            "Until they are, the front needs you.",
            INK_BODY.Sized(17));
    // Both ways out share one handler, so the main menu is refreshed whichever button is pressed.
    AddButton(dialog.body, "OKButton", Bottom(0, 2, 180, 48), "OK").OnClick(window, &PVPWindowCtrl::OnClickCloseButton);
    AddCloseButton(dialog.frame).OnClick(window, &PVPWindowCtrl::OnClickCloseButton);
    return window;
}

}  // namespace tarnholt
