#include "battle/figures/figure_armature.h"
#include "ui/campaign/campaign_art.h"
#include "ui/campaign/mission_loading_window_ctrl.h"
#include "ui/theme/theme.h"
#include "ui/widgets/progress_panel_ctrl.h"

namespace tarnholt {
namespace {

using namespace Theme;

/// A section that runs along the bar, led by its officer at the filler's end.
void AddRunners(GameObject& filler) {
    float behind = 0;
    for (const char* figure : {"officer", "rifleman", "rifleman"}) {
        GameObject& runner = filler.AddChild("Runner").Place(Anchor::TOP_RIGHT, {-behind, 4}, {});
        Armature& armature = AddFigureArmature(runner, figure);
        armature.unitsPerWorld = 4.2f;
        armature.Play("Run");
        behind += 44;
    }
}

void AddBoss(MissionLoadingWindowCtrl& window, GameObject& root) {
    window.BorderPanel = &AddSolid(root, "BorderPanel", Fill(), Color::Hex(0x3a0806, 0.45f)).Object();
    AddRays(*window.BorderPanel, "Rays", Center(0, -10, 520, 520), Palette::RED);
    window.ArmatureUIPrefabPlaceHolder = &AddGroup(root, "ArmatureUIPrefabPlaceHolder", Center(0, -8, 420, 200));
    window.BossContainer = &AddGroup(root, "BossContainer");
    window.BossNameText = &AddText(*window.BossContainer, "BossNameText", Top(0, 78, 520, 40), {}, TITLE.Sized(32));
}

}  // namespace

MissionLoadingWindowCtrl& MissionLoadingWindowCtrl::Build(GameObject& root) {
    auto& window = root.Add<MissionLoadingWindowCtrl>();
    MakeAnimated(window);
    window.waitsForCrate = false;
    AddSolid(root, "Cover", Fill(), Palette::INK).Object().Add<Blocker>();
    window.BG = &AddImage(root, "BG", Fill(), {}, Image::Mode::COVER);
    AddBoss(window, root);

    GameObject& heading = AddRow(Campaign::AddRibbon(root, Top(0, 18, 380, 62)), "Heading", TopBand(4, 42), 10);
    window.MissionLabel = &AddText(heading, "MissionLabel", Sized(0, 0), {}, TITLE);
    window.MissionText = &AddVerbatim(heading, "MissionText", Sized(0, 0), {}, TITLE.Tinted(Palette::BRASS));
    for (Label* word : {window.MissionLabel, window.MissionText}) word->Object().Add<LabelFit>(*word);
    window.PlaceText = &AddText(root, "PlaceText", Top(0, 78, 460, 30), {}, HEADING.Sized(22));

    GameObject& plate = AddPanel(root, "BarPlate", Bottom(0, 16, 520, 40));
    window.ProgressPanel = &AddBar(plate, "ProgressPanel", Fill(14, 9, 14, 9));
    AddRunners(*window.ProgressPanel->ProgressFiller);
    return window;
}

}  // namespace tarnholt
