/*
 * Builds the performance scene under one root object: a camera, the controller with its crowd
 * container and single figure, and a canvas with buttons and labels. The buttons call straight
 * into the controller, which does the respawning and stepping. The labels run on their own
 * components and never touch the controller.
 */
#include <fmt/core.h>

#include "engine/render/camera.h"
#include "engine/ui/canvas.h"
#include "engine/ui/layout.h"
#include "services/diagnostics/performance_test_ctrl.h"
#include "services/diagnostics/test_labels.h"
#include "services/plain_widgets.h"

namespace tarnholt {
namespace {

using namespace PlainWidgets;

constexpr int ITEM_COUNTS[] = {1, 10, 100, 500, 1000};
constexpr float VIEW_HALF_HEIGHT = 5.8f;
constexpr Color GROUND = Color::Hex(0x655243);
// Left of the crowd, whose figures spawn at x from -7 to 7 within their container.
constexpr Vec2 SINGLE_UNIT_POSITION{-8.8f, 0};

/// Shows the frames per second, averaged over half a second.
class FrameRateLabel : public Component {
    void Update() override {
        ++_frames;
        _seconds += Time::RealDelta();
        // Nothing is shown until half a second has been gathered. 30 frames in 0.5 s then read as
        // 60 fps, and both sums start again from zero.
        if (_seconds < 0.5f) return;
        Object().Get<Label>()->SetText(fmt::format("{:.0f} fps", _frames / _seconds));
        _frames = _seconds = 0;
    }

    float _frames = 0;
    float _seconds = 0;
};

void AddButtons(GameObject& canvas, PerformanceTestCtrl& test) {
    using enum PerformanceTestCtrl::RenderType;
    GameObject& bar = AddPanel(canvas, "Buttons", "ui/panel_steel").Place(Anchor::BOTTOM, {}, {790, 58});
    bar.Add<StackLayout>(StackLayout::Axis::ROW, 6);

    for (const int count : ITEM_COUNTS) {
        // The count is captured by value because the loop variable is gone by the time of a click.
        // The controller is captured by reference, as it sits on the root above these buttons.
        AddButton(bar, fmt::format("ItemButton{}", count), std::to_string(count), [&test, count] {
            test.OnClickItemButton(count);
        }).size.x = 68;
    }
    AddButton(bar, "SkeletalButton", "Skeletal", [&test] { test.OnClickRenderTypeButton(SKELETAL); });
    AddButton(bar, "SpriteSheetButton", "Sprite sheet", [&test] { test.OnClickRenderTypeButton(SPRITE_SHEET); });
    const auto step = [&test] { test.Test(); };
    AddButton(bar, "TestButton", "Step", step, "ui/button_green").size.x = 90;
}

void AddLabels(GameObject& canvas) {
    // x is the offset from the corner. Labels are 70 wide, so 0, -70 and -140 set three of them
    // side by side.
    const auto add = [&canvas](const char* name, const char* text, Vec2 corner, float x) -> Label& {
        Label& label = AddLettering(canvas, name, text, 15);
        label.Object().Place(corner, {x, -4}, {70, 40});
        return label;
    };
    Label& version = add("VersionText", "", Anchor::TOP_RIGHT, 0);
    version.Object().Add<VersionPrint>().VersionText = &version;
    Label& lineBreak = add("TTT", "", Anchor::TOP_RIGHT, -70);
    lineBreak.Object().Add<TTT>().Text = &lineBreak;
    add("TT", "line\nbreak", Anchor::TOP_RIGHT, -140).Object().Add<TT>();
    add("FrameRate", "", Anchor::TOP_LEFT, 0).Object().Add<FrameRateLabel>();
}

}  // namespace

void AddPerformanceTest(GameObject& scene, const PerformanceFigures& figures) {
    scene.Instantiate("PerformanceTestCtrl", [&figures](GameObject& root) {
        auto& camera = root.AddChild("Camera").MoveTo({0, -0.5f}).Add<Camera>();
        camera.orthographicSize = VIEW_HALF_HEIGHT;
        camera.background = GROUND;

        auto& test = root.Add<PerformanceTestCtrl>(figures);
        // Must be set before the controller starts, since its start spawns the first figure into
        // this container.
        test.Container = &root.AddChild("Container");
        // This one has to be skeletal whatever the crowd shows, because showRunAt poses only
        // skeletal figures.
        test.comp = &figures.skeletal.Instantiate(root).MoveTo(SINGLE_UNIT_POSITION);
        test.comp->scale = {3, 3};

        GameObject& canvas = root.AddChild("Canvas");
        canvas.Add<Canvas>();
        AddButtons(canvas, test);
        AddLabels(canvas);
    });
}

}  // namespace tarnholt
