/*
 * Builds the profile and login screens and the rows for avatars and leaderboards. The window
 * builders create the fixed widgets and store pointers to them, while the row builders make one
 * entry each, which its SetData fills later. The profile window only keeps a template for its
 * avatar rows, and the list creates them from it once SetOptions supplies the ids. Both screens
 * share one helper for the name field.
 */
#include "engine/ui/text_field.h"
#include "ui/profile/leaderboard_item_ctrl.h"
#include "ui/profile/login_window_ctrl.h"
#include "ui/profile/profile_window_ctrl.h"
#include "ui/theme/showcase.h"
#include "ui/theme/theme.h"
#include "ui/widgets/backdrop.h"
#include "ui/widgets/card_view.h"

namespace tarnholt {
namespace {

using namespace Theme;

// Used for both the grid's cells and the avatar rows, which have to agree in size.
constexpr Vec2 AVATAR{110, 110};

TextField& AddNameField(GameObject& parent, std::string name, const Spot& spot, std::string placeholder) {
    TextField& field = AddTextField(parent, std::move(name), spot, std::move(placeholder));
    // Relies on the text field having a child called "Text"; the result is used without a check.
    GameObject& text = *field.Object().Find("Text");
    text.Add<PlayersText>();
    // The pencil takes 8 + 28 = 36 units at the right, so the inset of 42 keeps a long name 6
    // units away from it.
    Fill(12, 4, 42, 4).ApplyTo(text).Get<Label>()->style.size = 20;
    AddImage(field.Object(), "Pencil", Right(8, 0, 28, 28), "icons/edit");
    return field;
}

// Fills the left sheet with portrait, rank, nickname and OK button, and sets the window's pointers
// to the first three.
void AddRecord(ProfileWindowCtrl& window, GameObject& sheet) {
    const Showcase photo = AddShowcase(sheet, TopLeft(16, 16, 190, 190), {}, Color::Hex(0x8cb4bc));
    window.Portrait = &AddImage(photo.light.Object(), "Portrait", Fill());

    GameObject& rank = AddGroup(sheet, "Rank", TopRight(14, 16, 136, 190));
    AddText(rank, "RankLabel", TopBand(14, 34), "RANK", INK_TITLE);
    GameObject& star = AddImage(rank, "Star", Top(0, 52, 120, 120), "xp_icon").Object();
    window.RankText = &AddText(star, "RankText", Center(0, -4, 60, 44), "", TITLE.Sized(32));

    window.NicknameInputField = &AddNameField(sheet, "NicknameInputField", TopBand(218, 50, 16, 16), "Your nickname");
    AddButton(sheet, "OKButton", Bottom(0, 14, 220, 56), "OK", Finish::GREEN, "icons/check")
        .OnClick(window, &ProfileWindowCtrl::OnClickOKButton);
}

}  // namespace

ProfileWindowCtrl& ProfileWindowCtrl::Build(GameObject& root) {
    auto& window = root.Add<ProfileWindowCtrl>();
    GameObject& frame = AddPanel(MakeScreen(window), "Frame", Sized(760, 374));
    AddRecord(window, AddPanel(frame, "Record", LeftBand(10, 370, 10, 10), Material::PAPER));
    // The record sheet ends at 10 + 370 = 380, so the well starts 8 units after it and takes the
    // rest of the frame.
    GameObject& well = AddPanel(frame, "Well", Fill(388, 10, 10, 10), Material::INSET);
    window.AvatarItemsDataList = &AddGrid(well, "Avatars", Fill(), AVATAR, 5, 3).Add<DataListComponentCtrl>();
    window.AvatarItem = {"AvatarItem", AvatarItemButtonCtrl::Build};
    return window;
}

AvatarItemButtonCtrl& AvatarItemButtonCtrl::Build(GameObject& root) {
    root.size = AVATAR;
    auto& row = root.Add<AvatarItemButtonCtrl>();
    row.Card = &MakeCard(root, false);
    // The click goes to the row, which passes itself on to the window, so the window learns which
    // avatar was chosen.
    row.Card->Control->OnClick(row, &AvatarItemButtonCtrl::OnClickThis);
    row.Thumb = row.Card->Thumb;
    // Hangs on the card's face; SetSelected switches it on for the chosen row alone.
    row.TickMark = &AddImage(*row.Card->Control->Face, "TickMark", BottomRight(2, 2, 40, 40), "icons/check").Object();
    return row;
}

LoginWindowCtrl& LoginWindowCtrl::Build(GameObject& root) {
    auto& window = root.Add<LoginWindowCtrl>();
    MakeAnimated(window);
    // Overrides the logo's own placing. It spans 73 to 175 and the frame below -163 to 51, so 22
    // units stay free between them.
    Center(0, 124, 400, 102).ApplyTo(AddLogo(root));
    GameObject& frame = AddPanel(root, "Frame", Center(0, -56, 400, 214));
    GameObject& sheet = AddPanel(frame, "Sheet", Fill(12), Material::PAPER);
    AddText(sheet, "Heading", TopBand(12, 36, 16, 16), "Who goes there?", INK_TITLE);
    window.UserNameInputField = &AddNameField(sheet, "UserNameInputField", TopBand(56, 50, 20, 20), "User name");
    AddButton(sheet, "LoginButton", Bottom(0, 16, 220, 56), "LOGIN")
        .OnClick(window, &LoginWindowCtrl::OnClickLoginButton);
    return window;
}

// On a row 480 wide the place runs from 6 to 50, the picture from 56 to 98, the name from 106 to
// 340, the experience from 344 to 424 and the star from 430 to 474. Widening one column means
// moving its neighbours.
LeaderboardItemCtrl& LeaderboardItemCtrl::Build(GameObject& root) {
    root.size = {480, 48};
    auto& row = root.Add<LeaderboardItemCtrl>();
    // A first colour only; SetData picks the one for the place, unless bgColorStatic is set.
    row.BG = &AddPlate(root, "BG", Fill(), row.ComponentColorVariations[0]);
    row.PositionBG = &AddPlate(root, "PositionBG", Left(6, 0, 44, 36), WHITE);
    row.PositionText = &AddVerbatim(root, "PositionText", Left(6, 0, 44, 36));
    row.ProfileImage = &AddImage(root, "ProfileImage", Left(56, 0, 42, 42), "avatar_rifleman");
    row.NickNameText = &AddVerbatim(root, "NickNameText", Fill(106, 4, 140, 4), "", NUMBER.Left());
    row.NickNameText->Object().Add<PlayersText>();
    row.XPCountText = &AddVerbatim(root, "XPCountText", Right(56, 0, 80, 30), "", NUMBER.Right());
    row.ScoreText = &AddVerbatim(AddImage(root, "Star", Right(6, 0, 44, 44), "xp_icon").Object(), "ScoreText", Fill());
    return row;
}

}  // namespace tarnholt
