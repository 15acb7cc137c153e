#pragma once

#include <string>

#include "engine/scene/component.h"

namespace tarnholt {

class Label;
class ProgressPanelCtrl;

/// Counts whole seconds down, and stays at 0.
class CountDownTimerCtrl : public Component {
public:
    Label* TimerText = nullptr;
    ProgressPanelCtrl* ProgressBar = nullptr;
    bool enableProgressBar = false;
    /// "1h 2m 5s" in place of "01:02:05"; the seconds only with `showSeconds`, or under a minute.
    bool labelFormat = false;
    bool showSeconds = false;
    Clock clock = Clock::REAL;

    /// The bar shows how much of `totalTime` has passed.
    void SetTime(int counter, int totalTime = 0);

private:
    void OnStart() override;
    void Update() override;
    std::string _Format(int seconds) const;

    bool _timerStarted = false;
    double _startTime = 0;
    int _counter = 0;
    int _totalTime = 0;
};

}  // namespace tarnholt
