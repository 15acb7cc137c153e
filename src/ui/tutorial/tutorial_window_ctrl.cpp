/*
 * Fills the lesson window, shows the picture that was asked for and pauses the battle until the
 * window closes. Closing then starts the lesson's next step.
 */
#include "ui/tutorial/tutorial_window_ctrl.h"

#include "battle/controller/scene_controller.h"
#include "core/utils/scene_utils.h"

namespace tarnholt {

void TutorialWindowCtrl::SetOptions(WindowOptions newOptions) {
    ClosableWindowCtrl::SetOptions(std::move(newOptions));
    const auto& lesson = *OptionsAs<TutorialWindowOptions>();
    Utils::ChangeText(Title, lesson.caption);
    Utils::ChangeText(Description, lesson.description);
    // An empty or unknown name turns all four off, which leaves the briefing beneath them in view.
    MoneyResourceThumb->SetActive(lesson.imageName == "courage_resource_thumb");
    DragNDropThumb->SetActive(lesson.imageName == "drag_n_drop_thumb");
    RagePointsResourceThumb->SetActive(lesson.imageName == "rage_points_resource_thumb");
    SwipeThumb->SetActive(lesson.imageName == "swipe_thumb");
    SceneController::instance->Pause(true);
}

void TutorialWindowCtrl::Close() {
    // A second call must neither resume the battle nor run a step again.
    if (!IsOpen()) return;
    // Closed first, so that the next step may open the window again.
    ClosableWindowCtrl::Close();
    SceneController::instance->Pause(false);
    // OnClose is emptied before the call, so a step that opens this window again can set its own
    // without losing it.
    if (const auto nextStep = std::exchange(OnClose, {})) nextStep();
}

}  // namespace tarnholt
