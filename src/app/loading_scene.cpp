#include "app/scenes.h"
#include "core/startup/main.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "ui/widgets/backdrop.h"
#include "ui/widgets/progress_panel_ctrl.h"

namespace tarnholt {
namespace {

ProgressPanelCtrl& AddProgressPanel(GameObject& parent) {
    GameObject& frame = parent.AddChild("ProgressPanel").Place(Anchor::BOTTOM, {0, 26}, {440, 44});
    frame.Add<Image>("ui/panel_steel", Image::Mode::SLICED);
    GameObject& well = frame.AddChild("Well").Stretch({14, 10, 14, 10});
    well.Add<Image>("ui/panel_inset", Image::Mode::SLICED);

    auto& panel = frame.Add<ProgressPanelCtrl>();
    panel.fillerFullWidth = 404;
    panel.ProgressFiller = &well.AddChild("ProgressFiller").Place(Anchor::LEFT, {4, 0}, {0, 16});
    panel.ProgressFiller->Add<Image>("ui/loading_fill", Image::Mode::SLICED).border = 6;
    panel.PercentageText = &well.AddChild("PercentageText")
                                .Stretch()
                                .Add<Label>("", TextStyle{.size = 16, .outline = 0.1f}, Color::Hex(0xfff4d8));
    return panel;
}

}  // namespace

void BuildLoadingScene(GameObject& scene) {
    GameObject& screen = scene.AddChild("LoadingScreen");
    screen.Add<Canvas>();
    screen.AddChild("Backdrop").Stretch().Add<Backdrop>();
    AddLogo(screen).MoveTo({0, 125}).scale = {1.25f, 1.25f};
    ProgressPanelCtrl& panel = AddProgressPanel(screen);
    AddStartUp(scene).OnProgress.Connect(&panel, &ProgressPanelCtrl::SetProgress);
}

}  // namespace tarnholt
