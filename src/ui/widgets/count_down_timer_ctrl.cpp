#include "ui/widgets/count_down_timer_ctrl.h"

#include <fmt/core.h>

#include "engine/ui/label.h"
#include "ui/widgets/progress_panel_ctrl.h"

namespace tarnholt {

void CountDownTimerCtrl::OnStart() {
    TimerText->SetText("");
    if (ProgressBar) ProgressBar->SetProgress(0);
}

void CountDownTimerCtrl::SetTime(int counter, int totalTime) {
    _counter = counter;
    _totalTime = totalTime;
    _startTime = Time::Now(clock);
    _timerStarted = true;
}

void CountDownTimerCtrl::Update() {
    if (!_timerStarted) return;
    const int left = std::max(0, SaturatingAdd(_counter, -ToInt(Time::Now(clock) - _startTime)));
    TimerText->SetText(_Format(left));
    if (enableProgressBar && ProgressBar && _totalTime > 0 && left <= _totalTime) {
        ProgressBar->SetProgress(static_cast<float>(_totalTime - left) / static_cast<float>(_totalTime));
    }
}

std::string CountDownTimerCtrl::_Format(int seconds) const {
    const int h = seconds / 3600, m = seconds % 3600 / 60, s = seconds % 60;
    if (!labelFormat) return h > 0 ? fmt::format("{:02}:{:02}:{:02}", h, m, s) : fmt::format("{:02}:{:02}", m, s);
    if (seconds < 60) return fmt::format("{}s", s);
    return showSeconds ? fmt::format("{}h {}m {}s", h, m, s) : fmt::format("{}h {}m", h, m);
}

}  // namespace tarnholt
