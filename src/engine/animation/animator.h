#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>

#include "engine/scene/component.h"

namespace tarnholt {

/// One state of an Animator.
struct AnimatorClip {
    float duration = 0;
    /// Poses the object for a progress from 0 to 1.
    std::function<void(float)> apply;
    bool loop = false;
    /// The animation event at the end of a clip that does not loop.
    std::function<void()> onEnd;
};

/// Plays one of its named clips at a time, switched by triggers: a window's "show" and "hide", a pulsing marker.
class Animator : public Component {
public:
    explicit Animator(Clock animatorClock = Clock::GAME) : clock(animatorClock) {}

    Clock clock;
    /// Played each time the animator is enabled with nothing playing.
    std::string defaultClip;

    Animator& AddClip(std::string trigger, AnimatorClip clip);
    /// Starts that clip from its beginning, in place of the one playing, whose end event is then not raised. An unknown
    /// trigger does nothing.
    void SetTrigger(std::string_view trigger);

private:
    void OnEnable() override;
    void OnDisable() override { _playing = nullptr; }
    void Update() override;

    std::map<std::string, AnimatorClip, std::less<>> _clips;
    const AnimatorClip* _playing = nullptr;
    float _elapsed = 0;
};

}  // namespace tarnholt
