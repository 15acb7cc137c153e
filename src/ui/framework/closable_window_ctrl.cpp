/*
 * Takes a window from its showing to its removal. SetOptions readies it, and Close marks it as
 * closing, stops its taps and hands over to _Leave. That either has WindowController take the
 * window away at once, tries again a little later while a crate is being opened, or starts "hide".
 * With "hide" the chrome and the queue are dealt with straight away, while the object itself goes
 * only when CloseEvent is called.
 */
#include "ui/framework/closable_window_ctrl.h"

#include "engine/animation/animator.h"
#include "engine/platform/log.h"
#include "ui/framework/ui_controller.h"

namespace tarnholt {
namespace {

constexpr float CLOSE_RETRY_TIME = 0.1f;

}  // namespace

void ClosableWindowCtrl::SetOptions(WindowOptions newOptions) {
    options = std::move(newOptions);
    // A retry left from an earlier Close would otherwise run _Leave on the window that is being
    // shown again, and take it away.
    _closeRetry.Stop();
    _Init();
    if (options->popupOverlay) UIController::instance->HideTroopsPreview();
    isClosing = false;
    Object().interactable = true;
}

// "show" takes the place of a "hide" that is still playing, whose end then never comes.
void ClosableWindowCtrl::_Init() {
    if (WindowAnimator) WindowAnimator->SetTrigger("show");
}

void ClosableWindowCtrl::Close() {
    // Closing twice would undo the chrome of whichever window has opened in between.
    if (std::exchange(isClosing, true)) return;
    Object().interactable = false;
    _Leave();
}

void ClosableWindowCtrl::_Leave() {
    WindowController& windows = *WindowController::instance;
    if (!WindowAnimator || !Object().IsActiveInHierarchy()) {
        windows.CloseWindow(this);
    } else if (windows.iscaret && waitsForCrate) {
        _closeRetry = Invoke(
            CLOSE_RETRY_TIME, [this] { _Leave(); }, Clock::REAL);
    } else {
        Log::Info("Cartyeopen:Close{}", windows.iscaret);
        WindowAnimator->SetTrigger("hide");
        windows.CloseWindowActions(*this);
    }
}

void ClosableWindowCtrl::CloseEvent() { WindowController::instance->CloseWindowEvent(*this); }

void ClosableWindowCtrl::Hide() {
    if (options->showBG) WindowController::instance->BG->SetActive(false);
    Object().SetActive(false);
}

void ClosableWindowCtrl::Unhide() {
    if (options->showBG) WindowController::instance->BG->SetActive(true);
    Object().SetActive(true);
}

void ClosableWindowCtrl::OnClickHomeButton() {
    Close();
    UIController::instance->ShowMainMenuWindow();
}

void ClosableWindowCtrl::OnClickBackButton() { ClosableWindowCtrl::OnClickHomeButton(); }

void ClosableWindowCtrl::delaytrue() { WindowController::instance->iscaret = true; }

}  // namespace tarnholt
