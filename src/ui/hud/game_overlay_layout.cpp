/*
 * Builds the battle HUD's object tree and stores the parts that change later in the window's
 * fields. Build() adds the window component first, because the helpers write into it and bind
 * their clicks to it. Each helper then makes one region: world markers, alarms and scope, purse,
 * right corner, developer aids, versus group and item bar. The item and booster rows are left
 * empty here and get their buttons once the deck and the boosters are loaded.
 */
#include <cmath>

#include "core/config.h"
#include "core/item_ids.h"
#include "engine/animation/animator.h"
#include "engine/time/tween.h"
#include "ui/hud/booster_pack_item_button_ctrl.h"
#include "ui/hud/boss_health_component_ctrl.h"
#include "ui/hud/game_overlay_window_ctrl.h"
#include "ui/hud/item_button_ctrl.h"
#include "ui/hud/joined_user_component_ctrl.h"
#include "ui/hud/range_ring.h"
#include "ui/theme/controls.h"
#include "ui/widgets/progress_panel_ctrl.h"
#include "ui/widgets/resource_panel_ctrl.h"

namespace tarnholt {

using namespace Theme;
using Hud = GameOverlayWindowCtrl;

namespace {

/// A full deck and the gas mask.
constexpr int BAR_SLOTS = 9;
constexpr float BAR_GAP = 4;
constexpr float BAR_HEIGHT = 61;
constexpr float PURSE_WIDTH = 212;
constexpr Color ENEMY_SLATE = Color::Hex(0x56677f);

/// Plays whenever the object is shown.
void AddEntrance(GameObject& object, AnimatorClip clip) {
    auto& animator = object.Add<Animator>();
    animator.AddClip("show", std::move(clip)).defaultClip = "show";
}

// The layer's origin is its lower left corner, the same corner to which AddMarker() anchors, so a
// point in the layer's coordinates can be used directly as a marker's position.
GameObject& AddWorldLayer(GameObject& root, std::string name) {
    GameObject& layer = AddGroup(root, std::move(name));
    layer.pivot = Anchor::BOTTOM_LEFT;
    return layer;
}

GameObject& AddMarker(GameObject& layer, std::string name, Vec2 size) {
    GameObject& marker = layer.AddChild(std::move(name), false).Place(Anchor::BOTTOM_LEFT, {}, size);
    // The position then names the marker's middle, so a change of size keeps it centred on its
    // point.
    marker.pivot = Anchor::CENTER;
    return marker;
}

void AddWorldMarkers(Hud& hud) {
    hud.TrenchActionButtonsContainer = &AddWorldLayer(hud.Object(), "TrenchActionButtonsContainer");
    hud.MiddleContainer = &AddWorldLayer(hud.Object(), "MiddleContainer");
    hud.RangeCircle = &AddMarker(*hud.MiddleContainer, "RangeCircle", {});
    hud.RangeCircle->Add<RangeRing>().color = Color::Hex(0xd8f5a0);
    hud.TargetItem = &AddMarker(*hud.MiddleContainer, "TargetItem", {76, 76});
    hud.TargetItemImage = &AddImage(*hud.TargetItem, "TargetItemImage", Fill(), "hud/target");
    MakePulse(hud.TargetItemImage->Object(), 0.08f, 0.6f);
}

/// A red, throbbing rim round the screen, and a headline.
GameObject& AddAlarm(GameObject& root, std::string name, std::string headline, std::string_view icon) {
    GameObject& alarm = AddGroup(root, std::move(name));
    GameObject& rim = AddImage(alarm, "Rim", Fill(), "hud/alarm_rim", Image::Mode::STRETCH).Object();
    // The alpha runs from 0.4 up to 1 at the middle of the clip and back to 0.4. Start and end are
    // equal, so the throb repeats without a jump.
    AddEntrance(rim, {1.2f, [&rim](float t) { rim.alpha = 0.4f + 0.6f * std::sin(PI * t); }, true});

    GameObject& banner = AddImage(alarm, "Banner", Top(0, 62, 340, 40), "hud/band", Image::Mode::STRETCH).Object();
    AddImage(banner, "Icon", Left(34, 0, 44, 44), icon);
    AddText(banner, "Headline", Fill(84, 0, 44, 0), std::move(headline), TITLE.Sized(24).Tinted(Palette::SHORTAGE));
    // The easing overshoots, so the banner grows slightly past its full size before it settles at
    // 1.
    AddEntrance(banner, {0.4f, [&banner](float t) { banner.scale = Vec2(Eased(Ease::OUT_BACK, t)); }});
    // Hidden from the start. Showing the alarm is enough to play both entrances, as they are
    // default clips.
    alarm.SetActive(false);
    return alarm;
}

void AddScopes(Hud& hud) {
    GameObject& root = hud.Object();
    hud.TimeoutCatastropheOverlay = &AddAlarm(root, "TimeoutCatastropheOverlay", "Time is up!", "hud/pocket_watch");
    hud.BossScope = &AddAlarm(root, "BossScope", "Boss incoming!", "hud/boss_mark");

    GameObject& scope = AddImage(root, "TutorialScope", Fill(), "hud/binoculars", Image::Mode::COVER).Object();
    // The picture shrinks from 1.5 to 1, fast at first: halfway through, the eased value is 0.875
    // and the scale about 1.06. It does not fall below 1, so it covers the screen all the way.
    AddEntrance(scope, {1.2f, [&scope](float t) { scope.scale = Vec2(Lerp(1.5f, 1.f, Eased(Ease::OUT_CUBIC, t))); }});
    scope.SetActive(false);
    hud.TutorialScope = &scope;
}

// Makes a row of the purse: icon, bar, caption and count. The panel component gets the bar and the
// count label, and knows by resourceId which resource they stand for.
GameObject& AddMeter(GameObject& purse, std::string name, int resourceId, std::string caption, std::string_view icon,
                     Color color) {
    GameObject& meter = AddGroup(purse, std::move(name), Sized(PURSE_WIDTH - 24, 25));
    auto& panel = meter.Add<ResourcePanelCtrl>();
    panel.resourceItemId = resourceId;
    // Only a development build makes the meter clickable.
    if (__Config::IsDevelopment()) MakeButton(meter).OnClick(panel, &ResourcePanelCtrl::OnClickThis);
    AddImage(meter, "Icon", Left(0, 0, 25, 25), icon);
    panel.Progress = &AddBar(meter, "Progress", MiddleBand(0, 21, 27), color);
    AddText(meter, "Caption", MiddleBand(0, 20, 34, 44), std::move(caption), LABEL.Sized(13).Left());
    panel.CountText = &AddVerbatim(meter, "CountText", Right(7, 0, 70, 21), {}, NUMBER.Sized(16).Right());
    return meter;
}

void AddPurse(Hud& hud) {
    GameObject& purse = AddPanel(hud.Object(), "Purse", TopLeft(MARGIN, MARGIN, PURSE_WIDTH, 64));
    auto& layout = purse.Add<StackLayout>(StackLayout::Axis::COLUMN, 0.f);
    // Two meters of 25 with no gap, plus 6 and 8 of padding, come to 64, the height given to the
    // panel above. With fitHeight the panel follows its rows, so a change to the meters need not
    // be repeated there.
    layout.padding = {0, 6, 0, 8};
    layout.fitHeight = true;
    hud.Purse = &purse;
    hud.CourageResourcePanel = &AddMeter(purse, "CourageResourcePanel", Data::ResourceIDs::COURAGE, "COURAGE",
                                         "courage_points_icon", Palette::BRASS);
    hud.RagePointsResourcePanel = &AddMeter(purse, "RagePointsResourcePanel", Data::ResourceIDs::RAGE, "RAGE",
                                            "rage_points_icon", Color::Hex(0xf0643c));
    // The row's height of 44 is the size that BoosterPackItemCtrl::Build() gives its root. An
    // enlarged button in use reaches beyond it.
    hud.BoosterPacksPanel =
        &AddRow(hud.Object(), "BoosterPacksPanel", TopLeft(14, 85, PURSE_WIDTH, 44), 12, Anchor::LEFT);
}

GameObject& AddSniperIndicator(GameObject& row, std::string name, Color color) {
    GameObject& plate = AddPlate(row, std::move(name), Sized(42, 42), color).Object();
    AddImage(plate, "Sniper", Fill(3), "avatar_sniper");
    MakePulse(AddImage(plate, "Sight", BottomLeft(-6, -6, 22, 22), "icons/range").Object());
    // RefreshItemButtons() shows the plate while a sniper of that side is present.
    plate.SetActive(false);
    return plate;
}

void AddCourageVideo(Hud& hud, GameObject& row) {
    DefaultButtonCtrl& button =
        AddIconButton(row, "CouragePointsByRewardedAdButton", Sized(48, 48), "courage_points_icon");
    button.OnClick(hud, &Hud::OnCLickCouragePointsByRewardedAdButton);
    GameObject& face = *button.Face;
    hud.CouragePointsByRewardedAdButton = &button.Object();
    hud.CouragePointsAdFiller = &AddImage(face, "CouragePointsAdFiller", Fill(2), "hud/video_ring");
    // With a radial fill the ring can be drawn in part, as a share of the full circle.
    hud.CouragePointsAdFiller->fill = Image::Fill::RADIAL;
    hud.CouragePointsAdShine = &AddImage(face, "Shine", TopRight(-6, -6, 22, 22), "hud/video_mark").Object();
    MakePulse(*hud.CouragePointsAdShine, 0.2f, 0.8f);
    hud.CouragePointsByRewardedAdCountText =
        &AddVerbatim(face, "CouragePointsByRewardedAdCountText", BottomBand(0, 18), {}, LABEL);
}

void AddRightCorner(Hud& hud) {
    GameObject& root = hud.Object();
    hud.PauseButton = &AddIconButton(root, "PauseButton", TopRight(MARGIN, MARGIN, 42, 42), "icons/pause")
                           .OnClick(hud, &Hud::OnClickPauseButton)
                           .Object();
    hud.CoinResourcePanel =
        &AddResourcePanel(root, "CoinResourcePanel", TopRight(58, 11, 112, 36), Data::ResourceIDs::COINS).Object();

    GameObject& row = AddRow(root, "Indicators", TopRight(MARGIN, 58, 160, 48), MARGIN, Anchor::RIGHT);
    hud.SniperUserIndicator = &AddSniperIndicator(row, "SniperUserIndicator", Palette::DARK_GREEN);
    hud.SniperEnemyIndicator = &AddSniperIndicator(row, "SniperEnemyIndicator", Palette::RED);
    AddCourageVideo(hud, row);
}

// The row is built whatever the configuration. It is kept in DeveloperAids so that it can be
// switched as a whole.
void AddDeveloperAids(Hud& hud) {
    GameObject& row = AddRow(hud.Object(), "DeveloperAids", TopRight(MARGIN, 112, 260, 40), 4, Anchor::RIGHT);
    for (const int boosterId : Data::BoosterPackItemIDs::ALL) {
        // AddTo() only builds the button and sets its id. Init() still has to run on it before its
        // countdown can start.
        hud.BoosterPackItemButtons.push_back(&BoosterPackItemButtonCtrl::AddTo(row, boosterId));
    }
    AddButton(row, "FinishButton", Sized(96, 40), "FINISH", Finish::STEEL).OnClick(hud, &Hud::OnClickFinishButton);
    hud.DeveloperAids = &row;
}

// The group is centred on 26 and not on the screen's middle. The player's plate spans -158 to 2,
// the VS 8 to 44 and the enemy's plate 50 to 210, which leaves 6 units between neighbours. Moving
// or widening one part means moving the others.
void AddVersus(Hud& hud) {
    GameObject& group = AddGroup(hud.Object(), "MultiplayerComponents");
    hud.MultiplayerComponents = &group;
    hud.UserComponent =
        &JoinedUserComponentCtrl::AddTo(AddGroup(group, "UserComponent", Top(-78, 13, 160, 32)), Palette::OLIVE);
    hud.EnemyComponent =
        &JoinedUserComponentCtrl::AddTo(AddGroup(group, "EnemyComponent", Top(130, 13, 160, 32)), ENEMY_SLATE);
    AddText(group, "Versus", Top(26, 11, 36, 36), "VS", HEADING.Tinted(Palette::BRASS));
    // The parent of the object that AddTag() hands back is kept, so that hiding the indicator
    // takes the tag's surroundings along with its text.
    hud.RealPlayerIndicator =
        AddTag(group, "RealPlayerIndicator", Top(130, 42, 84, 20), "ONLINE", Palette::DARK_GREEN).Object().Parent();
    // This is the same place and size as the pause button in AddRightCorner(), so only one of the
    // two can be of use at a time.
    AddIconButton(group, "ExitGameButton", TopRight(MARGIN, MARGIN, 42, 42), "icons/home")
        .OnClick(hud, &Hud::OnClickExitGameButton);
}

/// Every slot has its socket, so that no button moves under the finger when the mask's appears.
void AddItemBar(Hud& hud) {
    GameObject& bar = AddGroup(hud.Object(), "Bar", BottomBand(0, BAR_HEIGHT));
    bar.Add<Blocker>();
    AddImage(bar, "Strip", Fill(), "hud/bar", Image::Mode::STRETCH);
    const Vec2 slot = ItemButtonCtrl::SIZE;
    // Nine slots have eight gaps between them, so one gap is taken off the product. With slots 60
    // wide this would be 9 * 64 - 4 = 572.
    const Spot slots = Bottom(0, 2, BAR_SLOTS * (slot.x + BAR_GAP) - BAR_GAP, slot.y);
    GameObject& sockets = AddRow(bar, "Sockets", slots, BAR_GAP);
    for (int i = 0; i < BAR_SLOTS; ++i) AddImage(sockets, "Socket", Sized(slot.x, slot.y), "hud/socket");
    hud.Bar = &bar;
    // Buttons share the sockets' spot, slot width and gap, and are packed from the left, so the
    // first button lies on the first socket and so on. A short deck leaves sockets free at the
    // right end. Changing the spot or the gap for one row alone would shift the buttons off their
    // sockets.
    hud.BottomContainer = &AddRow(bar, "BottomContainer", slots, BAR_GAP, Anchor::LEFT);

    // The negative offset lifts the hint out of the bar: its top edge is 28 units above the bar's,
    // and with a height of 26 it ends 2 units above the bar.
    GameObject& hint = AddImage(bar, "DragHint", Top(0, -28, 340, 26), "hud/band", Image::Mode::STRETCH).Object();
    AddText(hint, "Text", Fill(30, 0, 30, 0), "Drag onto the battlefield");
    hud.DragHint = &hint;
}

}  // namespace

// Stretching the root gives the regions the whole screen to anchor to. The returned window has no
// item or booster buttons yet; LoadItemButtons() needs the BottomContainer made here, and
// LoadBoosterPackButtons() the BoosterPacksPanel.
GameOverlayWindowCtrl& GameOverlayWindowCtrl::Build(GameObject& root) {
    root.Stretch();
    auto& hud = root.Add<GameOverlayWindowCtrl>();
    AddWorldMarkers(hud);
    AddScopes(hud);
    AddPurse(hud);
    AddRightCorner(hud);
    AddDeveloperAids(hud);
    // The boss's display spans -146 to 194 at the top, within the strip that the versus group
    // takes up, so showing both at once would lay one over the other.
    hud.BossHealthComponent =
        &BossHealthComponentCtrl::AddTo(AddGroup(root, "BossHealthComponent", Top(24, 4, 340, 54)));
    AddVersus(hud);
    AddItemBar(hud);
    return hud;
}

}  // namespace tarnholt
