/*
 * Builds the result window for both outcomes at once: a crest over the frame's top edge, a paper
 * sheet with the report, and a row of buttons. Parts for victory and defeat share the same places,
 * and the controller shows one set or the other. Texts that depend on the battle start empty or
 * with a default.
 */
#include "engine/animation/animator.h"
#include "engine/time/tween.h"
#include "ui/campaign/campaign_art.h"
#include "ui/campaign/result_window_ctrl.h"
#include "ui/campaign/reward_row.h"
#include "ui/theme/theme.h"
#include "ui/widgets/resource_item_ctrl.h"

namespace tarnholt {
namespace {

using namespace Theme;

// Width that the bonus button's text and price give up to the video icon.
constexpr float VIDEO_ICON_ROOM = 48;

/// `side` is 1 for the right wing and -1 for the left. It spreads when it is shown.
GameObject& AddWing(GameObject& crest, std::string name, float side) {
    GameObject& wing =
        AddImage(crest, std::move(name), Center(side * 18, 16, 200, 100), "campaign/victory_wing").Object();
    // The wing turns about its inner edge. A scale of -1 mirrors it there, so one picture serves
    // both sides.
    wing.pivot = {0, 0.15f};
    wing.scale.x = side;
    // Turns from 60 to 0, with the sign of the side so that the wings open symmetrically. OUT_BACK
    // runs past its end before settling, which swings the wing slightly too far and back. The
    // captured wing owns the animator, so the reference holds as long as the clip can run.
    const auto spread = [&wing, side](float share) { wing.rotation = side * 60 * (1 - Eased(Ease::OUT_BACK, share)); };
    wing.Add<Animator>(Clock::REAL).AddClip("spread", {.duration = 0.7f, .apply = spread}).defaultClip = "spread";
    return wing;
}

void AddCrest(ResultWindowCtrl& window, GameObject& frame) {
    // A group without size marks the middle of the frame's top edge, and all parts of the crest
    // are placed from that point.
    GameObject& crest = AddGroup(frame, "Crest", Top(0, 0, 0, 0));
    window.WingsLeft = &AddWing(crest, "WingsLeft", -1);
    window.WingsRight = &AddWing(crest, "WingsRight", 1);
    window.VictoryArt = &AddGroup(crest, "VictoryArt", Center(0, 54, 96, 96));
    AddRays(*window.VictoryArt, "Rays", Sized(230, 230), Palette::BRASS.WithAlpha(0.5f));
    AddImage(*window.VictoryArt, "Medal", Fill(), "campaign/victory_medal");
    window.DefeatArt = &AddImage(crest, "DefeatArt", Center(0, 48, 220, 92), "campaign/defeat_crest").Object();
    GameObject& ribbon = Campaign::AddRibbon(crest, Center(0, -14, 380, 66));
    window.TitleText = &AddText(ribbon, "TitleText", TopBand(3, 46, 56, 56), {}, TITLE.Sized(34));
}

// Only the number's label is returned, since the caption never changes. Caption and number, 18 and
// 26 high, fill the 44 of the spots used below. The text starts at 44, which leaves 6 beside the
// icon. The name yields two objects: "Spent" makes "SpentPanel" and "SpentText".
Label& AddTally(GameObject& sheet, const std::string& name, const Spot& spot, std::string caption,
                std::string_view icon) {
    GameObject& tally = AddGroup(sheet, name + "Panel", spot);
    AddImage(tally, "Icon", Left(0, 0, 38, 38), icon);
    AddText(tally, "Caption", TopBand(0, 18, 44, 0), std::move(caption),
            INK_LABEL.Sized(14).Tinted(Palette::SEPIA).Left());
    return AddVerbatim(tally, name + "Text", BottomBand(0, 26, 44, 0), {}, INK_TITLE.Sized(22).Left());
}

void AddReport(ResultWindowCtrl& window, GameObject& sheet) {
    window.MissionLabel =
        &AddText(sheet, "MissionLabel", TopLeft(14, 14, 130, 18), {}, INK_LABEL.Sized(14).Tinted(Palette::SEPIA));
    window.MissionText = &AddText(sheet, "MissionText", TopLeft(14, 31, 130, 28), {}, INK_TITLE);
    AddSolid(sheet, "Rule", TopLeft(150, 16, 1.5f, 42), Palette::RULE);
    window.SpentText = &AddTally(sheet, "Spent", TopLeft(160, 14, 146, 44), "Courage spent", "courage_points_icon");
    window.DeathsText = &AddTally(sheet, "Deaths", TopLeft(310, 14, 140, 44), "Units lost", "campaign/fallen_helmet");
    AddSolid(sheet, "Rule", TopBand(66, 1.5f, 16, 16), Palette::RULE);

    // Kept as an object rather than a label, because the controller only switches it on and off.
    window.RewardLabel = &AddText(sheet, "RewardLabel", TopBand(72, 22), "REWARDS", INK_TITLE.Sized(16)).Object();
    window.RewardsPanel = &RewardRow::AddTo(sheet, TopBand(98, 44, 16, 16));

    // Lies over the place of the rewards. That works because rewards are shown only after a
    // victory, and the hint and the rally text only after a defeat.
    window.HintPanel = &AddGroup(sheet, "HintPanel", Fill(24, 74, 24, 12));
    MakePulse(AddImage(*window.HintPanel, "Icon", Left(6, 0, 52, 52), "icons/upgrade").Object());
    window.HintText =
        &AddText(*window.HintPanel, "HintText", Fill(72, 0, 0, 0),
                 "Your troops can be upgraded. Make them stronger and try again!", INK_BODY.Sized(18).Left());
    window.RallyText = &AddText(sheet, "RallyText", Fill(24, 74, 24, 12),
                                "The line is lost, but not the war. Gather your men in a trench and attack together!",
                                INK_BODY.Sized(18))
                            .Object();
}

// All the buttons go into one row, and the controller hides those that do not fit the outcome. A
// victory keeps OK, with the bonus beside it from mission 4 on, and a defeat keeps some of the
// other three.
void AddButtons(ResultWindowCtrl& window, GameObject& row) {
    const PriceButton video = AddPriceButton(row, "GetButton", Sized(216, 66), "BONUS", Finish::CANVAS);
    AddImage(*video.button.Face, "Video", Left(12, 2, 46, 46), "icons/video");
    // Narrowing a centred box by 48 and moving it by 24 leaves its right edge in place and clears
    // 48 on the left. The price is moved through its parent, so that everything in that group
    // moves along.
    for (GameObject* part : {&video.button.Text->Object(), video.price.Object().Parent()}) {
        part->size.x -= VIDEO_ICON_ROOM;
        part->position.x += VIDEO_ICON_ROOM / 2;
    }
    window.GetRewardByAdPanel = &video.button.OnClick(window, &ResultWindowCtrl::OnClickGetButton).Object();
    window.GetRewardByAdResourceItem = &video.price;
    window.OKButton =
        &AddButton(row, "OKButton", Sized(216, 66), "OK").OnClick(window, &ResultWindowCtrl::OnClickOKButton).Object();

    // Shares the OK button's handler, which leads to the main menu after a defeat; hence the home
    // icon.
    window.NextButton = &AddIconButton(row, "NextButton", Sized(66, 66), "icons/home")
                             .OnClick(window, &ResultWindowCtrl::OnClickOKButton)
                             .Object();
    window.UpgradeButton = &AddButton(row, "UpgradeButton", Sized(196, 66), "UPGRADE", Finish::GREEN, "icons/upgrade")
                                .OnClick(window, &ResultWindowCtrl::OnClickUpgradeButton)
                                .Object();
    const PriceButton retry = AddPriceButton(row, "RetryButton", Sized(176, 66), "RETRY", Finish::RED);
    window.RetryButton = &retry.button.OnClick(window, &ResultWindowCtrl::OnClickRetryButton).Object();
    window.RetryButtonResourceItem = &retry.price;
}

}  // namespace

ResultWindowCtrl& ResultWindowCtrl::Build(GameObject& root) {
    auto& window = root.Add<ResultWindowCtrl>();
    AddShade(root);
    GameObject& frame = AddPanel(root, "Frame", Center(0, -48, 490, 294));
    MakeAnimated(window, &frame);
    // The sheet ends 90 above the frame's bottom, and the buttons reach 15 + 66 = 81.
    AddReport(window, AddPanel(frame, "Sheet", Fill(14, 44, 14, 90), Material::PAPER));
    AddButtons(window, AddRow(frame, "Buttons", BottomBand(15, 66)));
    AddCrest(window, frame);
    return window;
}

}  // namespace tarnholt
