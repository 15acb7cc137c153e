/*
 * Sets up the performance test with one figure running the same clip in two forms, an armature and
 * a sprite sheet. The test receives a builder for each form and a function that poses the skeletal
 * one at a chosen moment of the clip.
 */
#include "app/scenes.h"
#include "battle/figures/figure_armature.h"
#include "battle/figures/figure_library.h"
#include "battle/figures/figure_templates.h"
#include "battle/figures/scene_item_sprite_ctrl.h"
#include "services/diagnostics/performance_test_ctrl.h"

namespace tarnholt {
namespace {

constexpr const char* FIGURE = "rifleman";
constexpr const char* CLIP = "Run";

GameObject& BuildSkeletalRunner(GameObject& root) {
    AddFigureArmature(root.AddChild("Figure").MoveTo({0, -FIGURE_GROUND_DEPTH}), FIGURE).Play(CLIP);
    return root;
}

GameObject& BuildSpriteRunner(GameObject& root) {
    BuildSpriteFigure(FIGURE, root);
    // BuildSpriteFigure must already have put the controller on the root, and Init comes before
    // Play.
    root.Get<SceneItemSpriteCtrl>()->Init();
    root.Get<SceneItemSpriteCtrl>()->Play(CLIP, 0);
    return root;
}

// The armature is looked up below the root because BuildSkeletalRunner hangs it on a child.
void ShowRunAt(GameObject& figure, float progress) { figure.GetInChildren<Armature>()->PoseAt(CLIP, progress); }

}  // namespace

void BuildPerformanceScene(GameObject& scene) {
    scene.AddChild("FigureLibrary").Add<FigureLibrary>();
    AddPerformanceTest(scene,
                       {{"SkeletalUnit", BuildSkeletalRunner}, {"SpriteSheetUnit", BuildSpriteRunner}, ShowRunAt});
}

}  // namespace tarnholt
