/*
 * Builds the promotion window's objects and stores in the controller those that it fills later. A
 * well on the left holds the badge, and a sheet on the right holds either the new units or the
 * praise. Both stretch with the frame, which the controller resizes for the cards.
 */
#include "ui/campaign/campaign_art.h"
#include "ui/campaign/new_rank_window_ctrl.h"
#include "ui/theme/theme.h"

namespace tarnholt {

using namespace Theme;

namespace {

Spot FillAround(const Insets& room) { return Fill(room.left, room.top, room.right, room.bottom); }

// Runs for each card that the prefab makes. Picture and name stay empty until SetData.
UnlockedUnitItemCtrl& BuildUnlockedUnit(GameObject& root) {
    auto& item = root.Add<UnlockedUnitItemCtrl>();
    root.size = NewRankWindowCtrl::CARD;
    AddImage(root, "Frame", Fill(), "ui/card_selected", Image::Mode::SLICED);
    // The margins are fixed, so the picture takes up the change in height: 74 in a card of 112, 58
    // in one of 96.
    item.Thumb = &AddImage(root, "Thumb", Fill(6, 6, 6, 32), {}, Image::Mode::COVER);
    GameObject& plate = AddPlate(root, "NamePlate", BottomBand(4, 30, 4, 4), Palette::BRASS).Object();
    item.NameText = &AddText(plate, "NameText", Fill(3, 1, 3, 1), {}, INK_LABEL.Sized(14).Wrapped());
    return item;
}

void AddInsignia(NewRankWindowCtrl& window, GameObject& well) {
    GameObject& light = AddGroup(well, "Light", Fill(4));
    // The rays are 340 across and the well only 190, so they would spill over the frame.
    light.clipsChildren = true;
    AddRays(light, "Rays", Center(0, 24, 340, 340));
    window.Insignia = &AddImage(well, "Insignia", Top(0, 16, 150, 160));
    MakePulse(window.Insignia->Object(), 0.04f, 1.8f);
    GameObject& pips = AddRow(window.Insignia->Object(), "Pips", Bottom(0, -8, 96, 22), 2);
    // SetOptions lights pips by index, so they must be added in the order in which they stand.
    for (int pip = 0; pip < NewRankWindowCtrl::RANKS_PER_INSIGNIA; ++pip)
        window.Pips.push_back(&AddImage(pips, "Pip", Sized(22, 22), "campaign/rank_pip").Object());
    AddText(well, "RankLabel", BottomBand(50, 20, 8, 8), "RANK");
    window.RankText = &AddVerbatim(well, "RankText", BottomBand(6, 48), {}, TITLE.Sized(42).Tinted(Palette::BRASS));
}

}  // namespace

NewRankWindowCtrl& NewRankWindowCtrl::Build(GameObject& root) {
    auto& window = root.Add<NewRankWindowCtrl>();
    AddShade(root);
    GameObject& frame = AddPanel(root, "Frame", Center(0, -14, NewRankWindowCtrl::FRAME.x, NewRankWindowCtrl::FRAME.y));
    window.Frame = &frame;
    MakeAnimated(window, &frame);
    AddInsignia(window, AddPanel(frame, "Well", LeftBand(14, 190, 42, 14), Material::INSET));

    // _FitUnits sizes the frame with these same insets; other margins here would make its sums
    // wrong.
    GameObject& sheet = AddPanel(frame, "Sheet", FillAround(NewRankWindowCtrl::SHEET_AROUND), Material::PAPER);
    window.UnlockedUnits = &AddGroup(sheet, "UnlockedUnits");
    AddText(*window.UnlockedUnits, "Caption", TopBand(14, 28, 16, 16), "Newly unlocked", INK_TITLE.Sized(20));
    // Card size and the single column are only a start, as _FitUnits sets both at each showing.
    window.UnlockedUnitsPanel =
        &AddGrid(*window.UnlockedUnits, "UnlockedUnitsPanel", FillAround(NewRankWindowCtrl::UNITS_AROUND),
                 NewRankWindowCtrl::CARD, NewRankWindowCtrl::CARD_GAP, 1);
    window.UnlockedUnitItem = {"UnlockedUnitItem", BuildUnlockedUnit};
    window.PraiseText = &AddGroup(sheet, "Praise", Fill(16));
    Campaign::AddPicture(*window.PraiseText, "Sky", Left(0, 0, 120, 120)).sprite = Campaign::SetPicture(0);
    AddImage(*window.PraiseText, "Officer", Left(2, 0, 116, 116), "avatar_officer");
    AddText(*window.PraiseText, "Text", Fill(134, 0, 0, 0), "Well earned, commander. Headquarters has its eye on you.",
            INK_BODY.Sized(20).Left());

    // The button reaches 15 + 62 = 77 from the bottom, within the 86 that the sheet leaves.
    AddButton(frame, "OKButton", BottomRight(76, 15, 240, 62), "OK")
        .OnClick(window, &NewRankWindowCtrl::OnClickOKButton);
    AddText(Campaign::AddRibbon(frame, Top(0, -28, 400, 66)), "Title", TopBand(3, 46, 60, 60), "PROMOTED!", TITLE);
    return window;
}

}  // namespace tarnholt
