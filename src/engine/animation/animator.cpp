/*
 * Runs one clip at a time by feeding its progress to a callback each frame. SetTrigger points
 * _playing into the clip map, Update advances _elapsed, and the end of the clip clears _playing
 * before the callbacks run.
 */
#include "engine/animation/animator.h"

namespace tarnholt {

// Map nodes stay put, so _playing remains valid as clips are added.
Animator& Animator::AddClip(std::string trigger, AnimatorClip clip) {
    _clips[std::move(trigger)] = std::move(clip);
    return *this;
}

void Animator::SetTrigger(std::string_view trigger) {
    const auto clip = _clips.find(trigger);
    if (clip == _clips.end()) return;
    _playing = &clip->second;
    _elapsed = 0;
    if (_playing->apply) _playing->apply(0);
}

void Animator::OnEnable() {
    if (!_playing) SetTrigger(defaultClip);
}

void Animator::Update() {
    if (!_playing) return;
    const AnimatorClip& clip = *_playing;
    // The frame in which a window is built can be long, and should not swallow its entrance.
    _elapsed += std::min<float>(Time::Delta(clock), Time::LONGEST_FRAME);
    // For a duration of 2, an elapsed 2.1 wraps to 0.1, so a loop never counts as ended. A clip of
    // no duration skips this and ends at once, even if it loops.
    if (clip.loop && clip.duration > 0) _elapsed = std::fmod(_elapsed, clip.duration);

    const bool ended = _elapsed >= clip.duration;
    // Cleared before the callbacks, since onEnd may set a trigger, and clearing afterwards would
    // drop the clip it started.
    if (ended) _playing = nullptr;
    if (clip.apply) clip.apply(ended ? 1 : _elapsed / clip.duration);
    if (ended && clip.onEnd) clip.onEnd();
}

}  // namespace tarnholt
