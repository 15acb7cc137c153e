#pragma once

#include "ui/framework/closable_window_ctrl.h"
#include "ui/theme/controls.h"

namespace tarnholt::Theme {

/// Makes a window a full screen that fades in and out, and returns the room below the chrome's bar, inside the margins:
/// at least 784 x 380. A title is written into the bar, for a window whose launcher sets none.
GameObject& MakeScreen(ClosableWindowCtrl& window, std::string title = {});

struct Dialog {
    GameObject& frame;
    /// The room on the paper: 48 narrower than the frame, and 84 lower (48 without a title).
    GameObject& body;
    /// Null when the dialog was made without one.
    Label* title;
};
/// Makes a window a steel frame that pops up over a shade, with a sheet of paper (or another material) in it.
Dialog MakeDialog(ClosableWindowCtrl& window, Vec2 size, std::string title, Material sheet = Material::PAPER);

// What those two are made of, for windows of another shape.

/// Darkens what is behind a window and keeps taps from it.
Image& AddShade(GameObject& parent, const Spot& spot = Fill());
/// Stretches the window over the screen and gives it its "show" and "hide" on real time: it fades, and `popping`, if
/// any, springs up.
void MakeAnimated(ClosableWindowCtrl& window, GameObject* popping = nullptr);

}  // namespace tarnholt::Theme
