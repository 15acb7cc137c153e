/*
 * Clears the flag that holds back closing windows, then closes the window on Panel after
 * HIDE_DELAY.
 */
#include "ui/framework/hidecrate.h"

#include "engine/platform/log.h"
#include "ui/framework/window_controller.h"

namespace tarnholt {
namespace {

constexpr float HIDE_DELAY = 2;

}  // namespace

void hidecrate::hidecrates() {
    // Windows held in ClosableWindowCtrl::_Leave look at this every 0.1 seconds, so they start to
    // leave well before the crate's own window does at 2.
    WindowController::instance->iscaret = false;
    Log::Info("Cartyeopen:hidecrates{}", false);
    Invoke(
        HIDE_DELAY, [this] { HidePanel(); }, Clock::REAL);
}

void hidecrate::HidePanel() {
    if (auto* window = Panel ? Panel->Get<ClosableWindowCtrl>() : nullptr) window->Close();
}

}  // namespace tarnholt
