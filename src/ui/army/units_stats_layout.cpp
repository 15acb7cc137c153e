/*
 * Builds the parts of a stats panel and stores pointers to them in the panel's fields, which the
 * panel's own code later fills, shows and hides. A window starts with AddPanel, adds a card row
 * and a preview where it wants them, and then one of the two sheets. The sheets share the same
 * helpers for heading, bars, price and action, and differ in where they put them. Much starts
 * without text or position, since the first selection supplies both.
 */
#include "ui/army/units_stats_layout.h"

#include <cmath>

#include "ui/army/configuration_item_component_ctrl.h"
#include "ui/army/unit_item_button_ctrl.h"
#include "ui/army/units_stats_component_ctrl.h"
#include "ui/theme/controls.h"
#include "ui/widgets/backdrop.h"

namespace tarnholt::StatsLayout {

using namespace Theme;

namespace {

// The wide sheet uses this width for the button's column, for the gap beside the bars and for the
// battle price above, so the three stay in line when it changes.
constexpr float ACTION_WIDTH = 142;
constexpr float ACTION_HEIGHT = 78;
constexpr float LEVEL_WIDTH = 84;

void AddDecoration(UnitsStatsComponentCtrl& panel, GameObject& view) {
    // The field keeps the parent of the object that carries the rays, and it is this parent that
    // Init switches on or off.
    panel.Ray = AddRays(view, "Ray", Center(0, 10, 380, 380), Palette::CREAM.WithAlpha(0.3f)).Object().Parent();
    // One group for the props, so that a single switch shows or hides them together.
    panel.ArmatureUI = &AddGroup(view, "ArmatureUI");
    AddImage(*panel.ArmatureUI, "Crate", BottomLeft(-14, 30, 58, 41), "props/crate");
    for (const Vec2 at : {Vec2{-10, 34}, Vec2{16, 31}, Vec2{1, 45}}) {
        AddImage(*panel.ArmatureUI, "Sandbag", BottomRight(at.x, at.y, 35, 18), "props/sandbag");
    }
}

void AddBoosterPreview(UnitsStatsComponentCtrl& panel, GameObject& view) {
    panel.BoosterPreview = &AddGroup(view, "BoosterPreview");
    AddSolid(*panel.BoosterPreview, "Dusk", Fill(), Palette::SHADE.WithAlpha(0.45f));
    AddRays(*panel.BoosterPreview, "Rays", Sized(340, 340));
    panel.BoosterImage = &AddImage(*panel.BoosterPreview, "BoosterImage", Sized(140, 140));
    GameObject& image = panel.BoosterImage->Object();
    // Sine and cosine make one full turn while t goes from 0 to 1, so the loop closes without a
    // jump. The picture is level at its highest point (t = 0.25, y = 6) and tilted by 3 as it
    // passes the middle. The capture refers to the object itself, so it stays valid after this
    // function returns.
    MakeLoop(image, 3, [&image](float t) {
        image.position.y = 6 * std::sin(2 * PI * t);
        image.rotation = 3 * std::cos(2 * PI * t);
    });
}

/// The name leaves `besideName` free at its right, where the level and maybe the battle price stand.
void AddHeading(UnitsStatsComponentCtrl& panel, GameObject& area, float besideName = LEVEL_WIDTH + 8) {
    panel.UnitNameText = &AddText(area, "UnitNameText", TopBand(0, 34, 0, besideName), "", INK_TITLE.Sized(26).Left());
    panel.LevelPanel =
        &AddPlate(area, "LevelPanel", TopRight(LEVEL_WIDTH / 2, 17, LEVEL_WIDTH, 25), Palette::OLIVE).Object();
    // Lets the plate swell around its middle when _Celebrate bounces it. The spot is therefore
    // given for the centre: 42 from the right for a width of 84 puts the plate flush with the
    // edge, and 17 is the middle of the 34 high name band.
    panel.LevelPanel->pivot = Anchor::CENTER;
    const Lettering cream = INK_LABEL.Tinted(Palette::CREAM);
    AddText(*panel.LevelPanel, "Caption", Fill(5, 0, 27, 0), "LEVEL", cream.Sized(14));
    panel.LevelText = &AddVerbatim(*panel.LevelPanel, "LevelText", RightBand(6, 22), "", cream.Sized(17));
    panel.DescriptionText = &AddText(area, "DescriptionText", Fill(0, 33, 0, 4), "", INK_BODY.Sized(18).Left());
    AddSolid(area, "Rule", BottomBand(0, 1.3f), Palette::RULE);
}

void AddStatBars(UnitsStatsComponentCtrl& panel, GameObject& area) {
    // The groups get no spot here, because _ShowStats places the rows that apply each time it
    // runs.
    const auto add = [&area](const char* name, const char* caption, const char* icon) {
        return &ConfigurationItemComponentCtrl::Build(AddGroup(area, name), caption, icon);
    };
    panel.HealthItem = add("HealthItem", "HEALTH", "icons/health");
    panel.DamageItem = add("DamageItem", "DAMAGE", "icons/shell");
    panel.RangeItem = add("RangeItem", "RANGE", "icons/range");
    panel.SpeedItem = add("SpeedItem", "SPEED", "icons/speed");
    panel.DurationItem = add("DurationItem", "DURATION", "icons/clock");
    // Empty at first; _ShowStars adds the stars once the top level is known. It counts the
    // children, so nothing else may be added to this group.
    panel.LevelStars = &AddGroup(area, "LevelStars");
}

void AddDropCost(UnitsStatsComponentCtrl& panel, GameObject& parent, const Spot& spot) {
    panel.DropCostPanel = &AddGroup(parent, "DropCostPanel", spot);
    // The 64 kept free at the right hold the 60 wide plate and a gap of 4.
    AddText(*panel.DropCostPanel, "Caption", Fill(0, -2, 64, -2), "Cost to deploy",
            INK_LABEL.Sized(14).Tinted(Palette::SEPIA).Right());
    GameObject& plate = AddPlate(*panel.DropCostPanel, "Plate", RightBand(0, 60), Palette::CHARCOAL).Object();
    panel.DropCostItem = &AddChip(plate, "DropCostItem", Sized(54, 22));
}

/// A dark plate that stands in the action button's place: a caption above an icon.
GameObject& AddNotice(GameObject& parent, std::string name, std::string caption) {
    GameObject& notice = Theme::AddPanel(parent, std::move(name), Fill(), Material::CANVAS);
    AddText(notice, "Caption", TopBand(7, 28, 12, 12), std::move(caption), LABEL.Wrapped());
    return notice;
}

void AddAction(UnitsStatsComponentCtrl& panel, GameObject& area) {
    panel.ActionPanel = &AddGroup(area, "ActionPanel");
    // The button copies the size of the area, so the area must already have a fixed size when it
    // is passed in.
    const auto [button, price] =
        AddPriceButton(*panel.ActionPanel, "ActionButton", Sized(area.size.x, area.size.y), "UPGRADE");
    panel.ActionButton = &button.OnClick(panel, &UnitsStatsComponentCtrl::OnClickActionButton);
    panel.ActionLabel = button.Text;
    panel.CostItem = &price;

    // Lies inside the action panel and disappears with it at the top level. While it shows, the
    // button is switched off, as both fill the same place.
    panel.NeedPlayerRankPanel = &AddNotice(*panel.ActionPanel, "NeedPlayerRankPanel", "Upgrades at rank");
    GameObject& rank = AddRow(*panel.NeedPlayerRankPanel, "Rank", BottomBand(9, 36), 4);
    AddImage(rank, "Star", Sized(34, 34), "xp_icon");
    panel.NeedPlayerRankInfoText = &AddVerbatim(rank, "NeedPlayerRankInfoText", Sized(34, 34), "", HEADING.Sized(25));

    // A sibling of the action panel and not its child, because it is shown just when that panel is
    // hidden.
    panel.TopLevelPanel = &AddNotice(area, "TopLevelPanel", "TOP LEVEL");
    AddImage(*panel.TopLevelPanel, "Trophy", Bottom(0, 9, 38, 38), "icons/trophy");
}

void AddLockNotice(UnitsStatsComponentCtrl& panel, GameObject& parent, const Spot& spot) {
    panel.UnlockedInfoPanel = &AddPlate(parent, "UnlockedInfoPanel", spot, Color::Hex(0x7f2f2b)).Object();
    GameObject& notice = *panel.UnlockedInfoPanel;
    AddImage(notice, "Lock", Left(5, 0, 26, 26), "icons/lock");
    // Gets text that _ShowLock has already localized. The margins clear the lock, which ends at 5
    // + 26 = 31, and the rank, which takes 32 + 6 = 38.
    panel.UnlockedInfoText = &AddVerbatim(notice, "UnlockedInfoText", Fill(34, 0, 38, 0), "", LABEL.Wrapped());
    panel.UnlockedRankText = &AddVerbatim(notice, "UnlockedRankText", RightBand(6, 32), "", HEADING);
}

GameObject& AddPaper(UnitsStatsComponentCtrl& panel, const Spot& spot) {
    // Returns the inner group, so that what the sheets add keeps clear of the paper's border.
    return AddGroup(Theme::AddPanel(panel.Object(), "Sheet", spot, Material::PAPER), "Body", Fill(19, 11, 17, 15));
}

}  // namespace

// Creates the component with its part pointers still null; the functions below fill them. The
// frames in this namespace are made with Theme::AddPanel, written out in full because the bare
// name also means this function.
UnitsStatsComponentCtrl& AddPanel(GameObject& parent, const Spot& spot) {
    return AddGroup(parent, "UnitsStatsComponent", spot).Add<UnitsStatsComponentCtrl>();
}

void AddCardRow(UnitsStatsComponentCtrl& panel, const Spot& spot) {
    GameObject& frame = Theme::AddPanel(panel.Object(), "CardRow", spot);
    const ScrollList row = AddScrollList(frame, "DataList", Fill(9, 0, 9, 0), ScrollView::Axis::HORIZONTAL, 6);
    row.layout.padding = {3, 0, 3, 0};
    row.view.snapsToItems = true;
    // The list and its row template belong together: Init loads rows as soon as DataList is set,
    // and builds them from the template. Both must be in place before Init; a panel without this
    // row keeps a null list and shows a single unit.
    panel.DataList = &row.list;
    panel.UnitItemButton = {"UnitItemButton", UnitItemButtonCtrl::Build};
}

void AddPreview(UnitsStatsComponentCtrl& panel, const Spot& spot) {
    GameObject& frame = Theme::AddPanel(panel.Object(), "Preview", spot);
    AddPlate(frame, "Edge", Fill(10), Palette::INK);
    // Two units further in than the plate behind it, which leaves a thin dark edge visible. The
    // wide sheet looks this group up by its name.
    GameObject& view = AddGroup(frame, "View", Fill(12));
    // Cuts off the props that are placed partly beyond the edge and the rays that are larger than
    // the view.
    view.clipsChildren = true;
    view.Add<Backdrop>();
    AddDecoration(panel, view);
    panel.ArmatureUIPrefabPlaceHolder =
        &AddGroup(view, "ArmatureUIPrefabPlaceHolder", Share({0, 0.08f}, {1, 0.95f}, {14, 0, 14, 0}));
    AddBoosterPreview(panel, view);
}

void AddWideSheet(UnitsStatsComponentCtrl& panel, const Spot& spot) {
    constexpr float RULE_HEIGHT = 0.62f;
    constexpr float BESIDE_LEVEL = LEVEL_WIDTH + 10;
    GameObject& body = AddPaper(panel, spot);
    GameObject& heading = AddGroup(body, "Heading", Share({0, RULE_HEIGHT}, {1, 1}));
    // Keeps 94 + 142 + 8 = 244 free beside the name, for the level plate, the battle price and a
    // gap.
    AddHeading(panel, heading, BESIDE_LEVEL + ACTION_WIDTH + 8);
    // The battle price stands beside the level, so that the button heads its column and a first-tap hint has the room
    // below it to point up at the button.
    AddDropCost(panel, heading, TopRight(BESIDE_LEVEL, 3.5f, ACTION_WIDTH, 27));
    GameObject& lower = AddGroup(body, "Figures", Share({0, 0}, {1, RULE_HEIGHT}, {0, 5, 0, 0}));
    // The bars end 6 before the button's column.
    AddStatBars(panel, AddGroup(lower, "Stats", Fill(0, 0, ACTION_WIDTH + 6, 0)));
    AddAction(panel, AddGroup(lower, "Action", TopRight(0, 2, ACTION_WIDTH, ACTION_HEIGHT)));
    // Looks for the group that AddPreview makes, so AddPreview must have been called on this panel
    // before.
    AddLockNotice(panel, *panel.Object().Find("View"), TopBand(6, 32, 6, 6));
}

void AddTallSheet(UnitsStatsComponentCtrl& panel, const Spot& spot) {
    constexpr float RULE_HEIGHT = 0.63f;
    GameObject& body = AddPaper(panel, spot);
    // Uses the default gap beside the name, enough for the level plate alone, as the battle price
    // goes below.
    AddHeading(panel, AddGroup(body, "Heading", Share({0, RULE_HEIGHT}, {1, 1})));
    GameObject& lower = AddGroup(body, "Figures", Share({0, 0}, {1, RULE_HEIGHT}));
    // Leaves 82 free under the bars: the button's height of 78 and the 4 by which it is raised.
    AddStatBars(panel, AddGroup(lower, "Stats", Fill(0, 0, 0, ACTION_HEIGHT + 4)));
    AddDropCost(panel, lower, BottomLeft(0, 0, ACTION_WIDTH, 28));
    AddAction(panel, AddGroup(lower, "Action", Bottom(0, 4, 200, ACTION_HEIGHT)));
    // Attached to the panel itself, so unlike the wide sheet this one needs no preview to exist
    // first.
    AddLockNotice(panel, panel.Object(), BottomLeft(84, 4, 250, 36));
}

}  // namespace tarnholt::StatsLayout
