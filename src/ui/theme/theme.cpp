/*
 * Sets up full screens and dialogs from shared parts. Both kinds go through MakeAnimated, which
 * gives the window an animator with one clip for showing and one for hiding. The end of the hide
 * clip is what calls the window's CloseEvent.
 */
#include "ui/theme/theme.h"

#include <algorithm>

#include "engine/animation/animator.h"
#include "engine/time/tween.h"

namespace tarnholt::Theme {
namespace {

constexpr float SHOW_TIME = 0.22f;
/// Where a window's showing starts: a frame into it.
constexpr float SHOW_START = 1 / 60.f / SHOW_TIME;
constexpr float HIDE_TIME = 0.12f;
// The scale at spring 0. Hiding only brings the spring down to one half, so a popping part ends at
// 0.85 + 0.15 / 2 = 0.925.
constexpr float SMALLEST_POP = 0.85f;
constexpr float DIALOG_RIM = 12;
constexpr float DIALOG_TITLE_HEIGHT = 36;

}  // namespace

GameObject& MakeScreen(ClosableWindowCtrl& window, std::string title) {
    MakeAnimated(window);
    if (!title.empty())
        AddText(window.Object(), "ScreenTitle", TopLeft(124, 6, 280, 42), std::move(title), TITLE.Left());
    return AddGroup(window.Object(), "Room", Fill(MARGIN, TOP_BAR_HEIGHT + 6, MARGIN, MARGIN));
}

Dialog MakeDialog(ClosableWindowCtrl& window, Vec2 size, std::string title, Material sheet) {
    AddShade(window.Object());
    GameObject& frame = AddPanel(window.Object(), "Frame", Sized(size.x, size.y));
    // Only the frame springs; the shade beside it just fades with the root.
    MakeAnimated(window, &frame);

    // Read before the title is moved into its label. Without a title the sheet starts 12 below the
    // frame's top instead of 48.
    const float head = title.empty() ? 0 : DIALOG_TITLE_HEIGHT;
    Label* titleText =
        title.empty() ? nullptr
                      : &AddText(frame, "TitleText", TopBand(6, head + 2, 36, 36), std::move(title), TITLE.Sized(25));
    GameObject& paper = AddPanel(frame, "Sheet", Fill(DIALOG_RIM, DIALOG_RIM + head, DIALOG_RIM, DIALOG_RIM), sheet);
    return {frame, AddGroup(paper, "Body", Fill(DIALOG_RIM)), titleText};
}

Image& AddShade(GameObject& parent, const Spot& spot) {
    Image& shade = AddSolid(parent, "Shade", spot, Palette::SHADE);
    shade.Object().Add<Blocker>();
    return shade;
}

void MakeAnimated(ClosableWindowCtrl& window, GameObject* popping) {
    GameObject& root = window.Object().Stretch();
    // The captured reference names the window's object, not a local, so the clips can still use it
    // after this function returns.
    const auto pose = [&root, popping](float opacity, float spring) {
        root.alpha = opacity;
        if (popping) popping->scale = Vec2(Lerp(SMALLEST_POP, 1.f, spring));
    };
    window.WindowAnimator = &root.Add<Animator>(Clock::REAL);
    window.WindowAnimator
        ->AddClip("show", {.duration = SHOW_TIME,
                           .apply =
                               [pose](float t) {
                                   // Faintly there from its first frame, which is drawn whole with all its art.
                                   t = std::max(t, SHOW_START);
                                   // With the clamp both curves start at about 0.076, where
                                   // OUT_CUBIC already gives an opacity near 0.21.
                                   pose(Eased(Ease::OUT_CUBIC, t), Eased(Ease::OUT_BACK, t));
                               }})
        .AddClip("hide", {.duration = HIDE_TIME,
                          .apply = [pose](float t) { pose(1 - t, 1 - t / 2); },
                          .onEnd = [&window] { window.CloseEvent(); }});
}

}  // namespace tarnholt::Theme
