/*
 * Keeps a bouncing arrow beside its target. SetTarget and the angle only record what to point at;
 * LateUpdate works out the place anew each time, so the arrow follows a target that moves. The
 * root carries position and rotation, while the picture inside it carries the bounce and is what
 * gets hidden.
 */
#include "ui/tutorial/tutorial_arrow_ctrl.h"

#include <algorithm>
#include <cmath>

#include "engine/animation/animator.h"
#include "engine/render/camera.h"
#include "engine/ui/canvas.h"
#include "ui/theme/elements.h"

namespace tarnholt {

namespace {

constexpr Vec2 SIZE{50, 60};
/// World units from the target's middle to the arrow's.
constexpr float DISTANCE = 0.5f;
constexpr float BOUNCE_HEIGHT = 14;
constexpr float BOUNCE_TIME = 0.7f;

// The direction from the target to the arrow. The angles are compared exactly, so 270 does not
// count as -90.
Vec2 SideOf(float angle) {
    if (angle == 0) return {0, 1};
    if (angle == 90) return {-1, 0};
    if (angle == 180) return {0, -1};
    if (angle == -90) return {1, 0};
    return {};
}

Vec2 WorldToCanvas(Vec2 world) { return Canvas::FromScreen(Camera::main->WorldToScreen(world)); }

// A target under a canvas has its rectangle there already. One on the field goes through the
// camera and counts as a point without size.
Rect PlaceOnCanvas(const GameObject& target) {
    return target.GetInParent<Canvas>() ? target.WorldRect() : Rect::Around(WorldToCanvas(target.WorldPosition()), {});
}

}  // namespace

TutorialArrowCtrl& TutorialArrowCtrl::Build(GameObject& root) {
    root.size = SIZE;
    auto& self = root.Add<TutorialArrowCtrl>();
    GameObject& arrow = Theme::AddImage(root, "Arrow", Theme::Fill(), "tutorial/arrow").Object();
    // Moves within the turned root, so at each of the four angles the arrow bounces away from its
    // target and back.
    const auto bounce = [&arrow](float t) { arrow.position.y = BOUNCE_HEIGHT * std::sin(PI * t); };
    arrow.Add<Animator>(Clock::REAL).AddClip("bounce", {BOUNCE_TIME, bounce, true}).defaultClip = "bounce";
    self.Arrow = &arrow;
    return self;
}

void TutorialArrowCtrl::SetTarget(GameObject* target) {
    // Hidden until LateUpdate has placed it, or it would show for a moment at the old target.
    Arrow->SetActive(false);
    _target = target;
    Object().SetAsLastSibling();
}

void TutorialArrowCtrl::LateUpdate() {
    Arrow->SetActive(_target && _target->IsActiveInHierarchy());
    if (!Arrow->IsActiveSelf()) return;

    // A large control pushes the arrow further out, so that the tip touches it and hides none of it.
    const Rect target = PlaceOnCanvas(*_target);
    const Vec2 side = SideOf(angle);
    // The product with the side keeps only the target's extent in that direction. For a button 48
    // x 43 pointed at from above it is (43 + 60) / 2 = 51.5 between the middles.
    const float clearance = (Length(side * target.Size()) + SIZE.y) / 2;
    // The difference of two converted points turns a world distance into canvas units at the
    // camera's present zoom.
    const float distance = std::max(WorldToCanvas({DISTANCE, 0}).x - WorldToCanvas({}).x, clearance);
    Object().rotation = angle;
    Object().SetWorldPosition(target.Center() + side * distance);
}

}  // namespace tarnholt
