/*
 * Builds the boss card's object tree and stores in the card the parts that its data code later
 * fills or switches. Every part hangs under one paper sheet, with the portrait and level bar
 * inside the lair picture. The fight button, rank notice and completed panel share the lower part
 * of the sheet, so they rely on the card's loading code to show the right one.
 */
#include "ui/campaign/boss_item_ctrl.h"
#include "ui/campaign/campaign_art.h"
#include "ui/campaign/map_row_fit.h"
#include "ui/campaign/reward_row.h"
#include "ui/theme/controls.h"
#include "ui/widgets/progress_panel_ctrl.h"

namespace tarnholt {

using namespace Theme;

// The map shows the cards at four fifths of these sizes.
BossItemCtrl& BossItemCtrl::Build(GameObject& root) {
    auto& card = root.Add<BossItemCtrl>();
    root.size.x = 280;
    root.Add<MapRowFit>();
    GameObject& sheet = AddPanel(root, "Sheet", Fill(4, 2, 4, 0), Material::PAPER);
    card.NameText = &AddText(sheet, "NameText", TopBand(8, 34, 14, 14), {}, INK_TITLE);
    card.Lair = &Campaign::AddPicture(sheet, "Lair", Fill(12, 44, 12, 122));
    card.Thumb = &AddImage(card.Lair->Object(), "Thumb", BottomBand(0, 172));

    card.LevelProgressBar = &AddBar(card.Lair->Object(), "LevelProgressBar", BottomBand(5, 30, 88, 6), Palette::RED);
    card.LevelProgressBar->Text->style.size = 20;
    // The negative offset places the label outside the bar's left edge, in the 88 units that the
    // bar's band leaves free there.
    AddText(card.LevelProgressBar->Object(), "LevelLabel", Left(-85, 0, 78, 26), "LEVEL", LABEL.Sized(19));

    card.RewardsDetails = &AddGroup(sheet, "RewardsDetails", BottomBand(78, 38, 12, 12));
    card.RewardsPanel = &RewardRow::AddTo(*card.RewardsDetails, MiddleBand(0, 36));

    // One spot serves both the fight button and the rank panel, since a next fight shows one or
    // the other.
    const Spot action = Bottom(0, 13, 244, 58);
    const PriceButton fight = AddPriceButton(sheet, "FightButton", action, "FIGHT", Finish::RED);
    // The button's whole object is kept, not the control, so that hiding it takes its caption and
    // price along.
    card.FightButton = &fight.button.OnClick(card, &BossItemCtrl::OnClickFightButton).Object();
    fight.button.Text->style.size = 26;
    card.FightButtonResourceItem = &fight.price;

    GameObject& needed = AddPanel(sheet, "NeedPlayerRankPanel", action, Material::INSET);
    card.NeedPlayerRankPanel = &needed;
    AddImage(needed, "Lock", Left(10, 0, 38, 38), "icons/lock");
    AddText(needed, "Caption", Fill(54, 4, 60, 4), "Needs rank", LABEL.Sized(21));
    card.NeedPlayerRankInfoText =
        &AddVerbatim(needed, "NeedPlayerRankInfoText", Right(12, 0, 48, 44), {}, TITLE.Tinted(Palette::BRASS));

    card.CompletedPanel = &AddGroup(sheet, "CompletedPanel", BottomBand(12, 104, 16, 16));
    AddImage(*card.CompletedPanel, "Medal", Top(0, 0, 68, 68), "campaign/victory_medal");
    AddText(*card.CompletedPanel, "Text", BottomBand(0, 34), "COMPLETED", INK_TITLE.Tinted(Palette::DARK_GREEN));
    return card;
}

}  // namespace tarnholt
