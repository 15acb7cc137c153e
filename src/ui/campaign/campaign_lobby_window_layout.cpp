/*
 * Lays out the briefing window below the top bar: the mission's picture and its orders side by
 * side, and the deck with its two buttons beneath. Build makes the frame and passes the window to
 * two helpers, which store the parts that the window fills later and connect the buttons to its
 * handlers.
 */
#include "ui/army/deck_content_item_ctrl.h"
#include "ui/campaign/campaign_art.h"
#include "ui/campaign/campaign_lobby_window_ctrl.h"
#include "ui/campaign/reward_row.h"
#include "ui/theme/theme.h"

namespace tarnholt {
namespace {

using namespace Theme;

// The bands are measured from both edges of a group 196 high. The place name ends 106 from the
// top, which is 90 from the bottom, just above the rule at 78. A lower group would make the two
// halves overlap.
void AddOrders(CampaignLobbyWindowCtrl& window, GameObject& sheet) {
    AddText(sheet, "MissionLabel", TopBand(14, 20, 16, 16), "MISSION", INK_LABEL.Tinted(Palette::SEPIA));
    window.MissionText = &AddVerbatim(sheet, "MissionText", TopBand(30, 50), {}, INK_TITLE.Sized(44));
    window.PlaceText = &AddText(sheet, "PlaceText", TopBand(80, 26, 16, 16), {}, INK_TITLE.Sized(19));
    AddSolid(sheet, "Rule", BottomBand(78, 1.5f, 16, 16), Palette::RULE);
    AddText(sheet, "RewardLabel", BottomBand(52, 22, 16, 16), "REWARDS", INK_LABEL.Tinted(Palette::SEPIA));
    window.RewardsPanel = &RewardRow::AddTo(sheet, BottomBand(16, 32, 14, 14));
}

void AddDeck(CampaignLobbyWindowCtrl& window, GameObject& panel) {
    // The right inset of 226 clears the button column: 206 wide plus its margin of 12, with a gap
    // of 8.
    GameObject& cells = AddGrid(AddPanel(panel, "Well", Fill(10, 10, 226, 10), Material::INSET), "TroopsDataList",
                                Fill(), {124, 70}, 6, 4);
    window.TroopsDataList = &cells.Add<DataListComponentCtrl>();
    window.DeckContentItem = {"DeckContentItem", DeckContentItemCtrl::Build};

    DefaultButtonCtrl& edit =
        AddButton(panel, "EditTeamButton", TopRight(12, 12, 206, 58), "EDIT TEAM", Finish::CANVAS, "icons/troops");
    window.NotifyButton = &AddBadge(edit.OnClick(window, &CampaignLobbyWindowCtrl::OnClickEditTeamButton));
    // In the panel's height of 176, the edit button ends 70 from the top and this one begins at
    // 78.
    const PriceButton play = AddPriceButton(panel, "PlayButton", BottomRight(12, 12, 206, 86), "PLAY", Finish::RED);
    play.button.OnClick(window, &CampaignLobbyWindowCtrl::OnClickPlayButton);
    window.PlayButtonResourceItem = &play.price;
}

}  // namespace

CampaignLobbyWindowCtrl& CampaignLobbyWindowCtrl::Build(GameObject& root) {
    auto& window = root.Stretch().Add<CampaignLobbyWindowCtrl>();
    GameObject& room = AddSolid(root, "Cover", Fill(0, TOP_BAR_HEIGHT, 0, 0), Palette::CHARCOAL).Object();
    room.Add<Blocker>();
    // The bottom inset of 190 has to clear the deck panel, whose top lies at MARGIN + 176.
    GameObject& briefing = AddGroup(room, "Briefing", Fill(MARGIN, MARGIN, MARGIN, 190));
    window.BG = &Campaign::AddPicture(AddPanel(briefing, "Frame", Fill(0, 0, 316, 0)), "BG", Fill(9));
    window.BG->focus.y = 0.55f;
    GameObject& sheet = AddPanel(briefing, "Orders", RightBand(0, 310), Material::PAPER);
    AddOrders(window, AddGroup(sheet, "Text", MiddleBand(0, 196)));
    AddDeck(window, AddPanel(room, "Deck", BottomBand(MARGIN, 176, MARGIN, MARGIN)));
    return window;
}

}  // namespace tarnholt
