/*
 * Builds the object trees of the daily rewards window, of a calendar leaf and of a reward cell,
 * and stores the parts that change later in the fields of their controllers. Each Build adds its
 * controller to the root before the parts, because the fields and the click handlers belong to it.
 * Texts and pictures that depend on the day start out empty. The leaves get their places
 * separately, in _ArrangeLeaves, once the calendar's list component holds them.
 */
#include "core/localization/localization_text.h"
#include "engine/render/sprite.h"
#include "ui/rewards/daily_reward_item_ctrl.h"
#include "ui/rewards/daily_rewards_window_ctrl.h"
#include "ui/rewards/prize_art.h"
#include "ui/theme/theme.h"

namespace tarnholt {

using namespace Theme;

namespace {

// Used twice in Build, as the width of the side panel and in the right inset of the board, so that
// the two stay MARGIN apart when it changes.
constexpr float SIDE_WIDTH = 250;
constexpr int LEAF_COLUMNS = 4;
/// The corners of a leaf's picture, which hold its header.
constexpr float LEAF_CORNER = 38;

// The caption is not part of it: both callers add their own label with LINKED_CAPTION and keep the
// pointer.
struct LinkedReward {
    GameObject* panel;
    Image* icon;
};

/// A unit that comes with a day's reward: its picture on a small card.
LinkedReward AddLinkedReward(GameObject& parent, std::string name, const Spot& spot) {
    GameObject& card = AddImage(parent, std::move(name), spot, "ui/card_selected", Image::Mode::SLICED).Object();
    // The bottom inset of 21 is the plate's offset of 3 plus its height of 18, so the picture ends
    // where the plate begins.
    Image& icon = AddImage(card, "LinkedRewardIcon", Fill(5, 5, 5, 21));
    AddPlate(card, "Plate", BottomBand(3, 18, 3, 3), Palette::CHARCOAL);
    return {&card, &icon};
}

// The same band as the plate in AddLinkedReward, but 5 from the sides instead of 3. The two have
// to move together.
const Spot LINKED_CAPTION = BottomBand(3, 18, 5, 5);
/// A unit's name on the plate of a small card, which may shrink further than the theme's labels: some languages have
/// long names for it.
constexpr Lettering LINKED_LETTERING{{.size = 14, .minSize = 10, .outline = 0.1f}, Palette::CREAM};

void AddDayPanel(DailyRewardsWindowCtrl& window, GameObject& side) {
    // The bottom inset of 134 clears the bonus button, which reaches up to 74 + 52 = 126.
    GameObject& panel = AddGroup(side, "TodaysAndTomorrowsRewardPanel", Fill(14, 12, 14, 134));
    window.TodaysAndTomorrowsRewardPanel = &panel;
    window.TodaysAndTomorrowsRewardText = &AddText(panel, "RewardText", TopBand(0, 30), "", INK_TITLE.Sized(21));

    GameObject& well = AddPanel(panel, "Showcase", Fill(0, 34, 0, 0), Material::INSET);
    GameObject& view = AddGroup(well, "View", Fill(3));
    // The glow and the rays are 300 and 380 wide, more than the whole side panel, and would spill
    // over the board without this.
    view.clipsChildren = true;
    AddImage(view, "Light", Center(0, 20, 300, 300), "effects/glow").color = Palette::BRASS.WithAlpha(0.7f);
    AddRays(view, "Rays", Center(0, 20, 380, 380), Palette::BRASS.WithAlpha(0.6f));

    // A child of the well and not of the view, so the prizes are not clipped with the light. Chip
    // and card take 116 + 92 = 208 of the 222 that the side's 250 leaves between its insets of 14.
    GameObject& row = AddRow(well, "Prizes", Fill(0, 8, 0, 30), 2);
    window.TodaysAndTomorrowsRewardResourceItem = &Prizes::AddLargeChip(row, "ResourceItem", Sized(116, 146), 32);
    const LinkedReward linked = AddLinkedReward(row, "LinkedRewardItem", Sized(92, 88));
    window.TodaysAndTomorrowsRewardLinkedRewardItem = linked.panel;
    window.TodaysAndTomorrowsRewardLinkedRewardIcon = linked.icon;
    window.TodaysAndTomorrowsRewardLinkedRewardText =
        &AddText(*linked.panel, "LinkedRewardText", LINKED_CAPTION, "", LINKED_LETTERING);
    window.TodaysAndTomorrowsRewardName = &AddText(well, "RewardName", BottomBand(8, 24, 8, 8), "", HEADING.Sized(18));
}

void AddExtraClaim(DailyRewardsWindowCtrl& window, GameObject& side) {
    // Advice and button share this spot, so one has to be hidden while the other shows. It starts
    // 6 above the main claim button, which ends at 14 + 54 = 68.
    const Spot place = BottomBand(74, 52, 14, 14);
    window.Advice =
        &AddText(side, "Advice", place, "Report every day! Miss one and the calendar starts again.", INK_BODY.Sized(15))
             .Object();

    DefaultButtonCtrl& button = AddButton(side, "ClaimButtonextra", place, "", Finish::BRASS, "icons/video");
    window.ClaimButtonextra = &button.OnClick(window, &DailyRewardsWindowCtrl::OnClickExtrClaimButton);
    window.dayname = button.Text;
    // A word and a number, which the window puts together itself.
    button.Text->Object().Get<LocalizationText>()->Deactivate();
    // The right inset of 62 keeps the words off the bonus picture, which takes up 26 + 34 = 60
    // from that edge.
    Fill(50, 2, 62, 5).ApplyTo(button.Text->Object());
    size_t index = 0;
    // The order has to match that of the images field, which has room for just these three. The
    // pictures lie on one spot, so a single one should be active at a time.
    for (const char* sprite : {"cash_icon", "fuel_icon", "coin_icon"}) {
        window.images[index++] = &AddImage(*button.Face, sprite, Right(26, 2, 34, 34), sprite).Object();
    }
    window.ExtraFactorText = &AddVerbatim(*button.Face, "ExtraFactorText", Right(6, 2, 22, 22), "", NUMBER.Right());
}

}  // namespace

DailyRewardsWindowCtrl& DailyRewardsWindowCtrl::Build(GameObject& root) {
    auto& window = root.Add<DailyRewardsWindowCtrl>();
    GameObject& room = MakeScreen(window, "DAILY REWARDS");
    // Despite the template's name, the calendar is made of SevenDaysRewardItemCtrl leaves and not
    // of DailyRewardItemCtrl cells.
    window.DailyRewardItem = {"DailyRewardItem", SevenDaysRewardItemCtrl::Build};

    GameObject& board = AddPanel(room, "Board", Fill(0, 0, SIDE_WIDTH + MARGIN, 0));
    GameObject& well = AddPanel(board, "Well", Fill(11), Material::INSET);
    window.DailyRewardsDataListComponent = &AddGroup(well, "Calendar", Fill(6)).Add<DataListComponentCtrl>();

    GameObject& side = AddPanel(room, "Side", RightBand(0, SIDE_WIDTH), Material::PAPER);
    AddDayPanel(window, side);
    AddExtraClaim(window, side);
    window.ClaimButton = &AddButton(side, "ClaimButton", BottomBand(14, 54, 14, 14), "Claim")
                              .OnClick(window, &DailyRewardsWindowCtrl::OnClickClaimButton);
    return window;
}

// The leaves share the board at any screen shape, and the last one takes what is left of its row.
void DailyRewardsWindowCtrl::_ArrangeLeaves(const DataListComponentOptions& leaves) {
    const int count = static_cast<int>(leaves.list.size());
    // Rounds up: 7 leaves make (7 + 3) / 4 = 2 rows. An empty list gives 0 rows, but then the loop
    // that divides by the grid does not run.
    const int rows = (count + LEAF_COLUMNS - 1) / LEAF_COLUMNS;
    const Vec2 grid{LEAF_COLUMNS, rows};
    for (int i = 0; i < count; ++i) {
        // Rows count from the bottom, so the first leaves get the highest row. Of 7 leaves, leaf 0
        // spans {0, 1} to {1, 2}, and leaf 6 spans {2, 0} to {4, 1}, two columns wide.
        const Vec2 from{i % LEAF_COLUMNS, rows - 1 - i / LEAF_COLUMNS};
        const Vec2 to{i + 1 == count ? grid.x : from.x + 1, from.y + 1};
        // The insets of -1 let neighbours overlap slightly, so that no gap breaks the arrows of
        // their headers. The list component has to hold an item for each id by now.
        Share(from / grid, to / grid, {-1, 3, -1, 3})
            .ApplyTo(DailyRewardsDataListComponent->GetItem(leaves.list[i]->id)->Object());
    }
}

SevenDaysRewardItemCtrl& SevenDaysRewardItemCtrl::Build(GameObject& root) {
    auto& leaf = root.Add<SevenDaysRewardItemCtrl>();
    leaf.RewardPanelArrowRight = &SpriteLibrary::instance->Get("rewards/day_arrow_right");
    leaf.RewardPanelArrowLeft = &SpriteLibrary::instance->Get("rewards/day_arrow_left");
    leaf.RewardPanelArrowBoth = &SpriteLibrary::instance->Get("rewards/day_arrow_both");
    leaf.ActiveColor = Color::Hex(0xcfc8bc);
    leaf.FinishedColor = Color::Hex(0x7f8a72);

    // Reaches past the leaf through its negative insets, and is added before BG so that it shows
    // around the leaf's edge.
    Image& halo = AddImage(root, "Glow", Fill(-5, -8, -5, -9), "ui/halo", Image::Mode::SLICED);
    halo.border = 20;
    halo.color = Palette::BRASS;
    halo.glow = 0.5f;
    // The opacity swings between 0.6 and 1. One full sine wave per loop makes the end meet the
    // start without a jump.
    MakeLoop(halo.Object(), 1.6f, [&halo](float t) { halo.color.a = 0.8f + 0.2f * std::sin(2 * PI * t); });
    leaf.Glow = &halo.Object();
    leaf.BG = &AddImage(root, "BG", Fill(), {}, Image::Mode::SLICED);
    // Slicing leaves the corners unstretched. The header row ends at 4 + 27 = 31, inside these 38.
    leaf.BG->border = LEAF_CORNER;

    GameObject& header = AddRow(root, "Header", TopBand(4, 27), 4);
    const Lettering lettering = HEADING.Sized(17);
    Label& word = AddText(header, "DayLabel", Sized(0, 27), "DAY", lettering);
    leaf.DayText = &AddText(header, "DayText", Sized(0, 27), "", lettering);
    for (Label* label : {&word, leaf.DayText})
        label->Object().Add<LabelFit>(*label, Vec2{1, 0}, 58.f).fitHeight = false;

    GameObject& body = AddColumn(root, "Body", Fill(10, 36, 10, 8), 0);
    // This height is a starting value: SetData sets it anew, depending on whether a linked reward
    // shares the leaf.
    leaf.ResourceItem = &Prizes::AddLargeChip(body, "ResourceItem", MiddleBand(0, 104, 2, 2), 24);
    leaf.TickMark = &AddImage(body, "TickMark", Sized(60, 60), "icons/check").Object();
    const LinkedReward linked = AddLinkedReward(body, "LinkedRewardPanel", Sized(92, 66));
    leaf.LinkedRewardPanel = linked.panel;
    leaf.LinkedRewardIcon = linked.icon;
    leaf.LinkedRewardText = &AddText(*linked.panel, "LinkedRewardText", LINKED_CAPTION, "", LINKED_LETTERING);
    return leaf;
}

DailyRewardItemCtrl& DailyRewardItemCtrl::Build(GameObject& root) {
    auto& cell = Sized(200, 104).ApplyTo(root).Add<DailyRewardItemCtrl>();
    AddPanel(root, "Sheet", Fill(), Material::PAPER);
    cell.RewardsPanel = &AddRow(root, "RewardsPanel", TopBand(12, 32));
    // Timer and claim button lie on the same strip, 12 from the bottom and 42 high, so showing
    // both would put one over the other.
    cell.Timer = &AddCountdown(root, "Timer", BottomBand(12, 42, 12, 12), INK_TITLE);
    cell.ClaimButton = &AddButton(root, "ClaimButton", Bottom(0, 12, 150, 42), "Claim")
                            .OnClick(cell, &DailyRewardItemCtrl::OnClickClaimButton)
                            .Object();
    return cell;
}

}  // namespace tarnholt
