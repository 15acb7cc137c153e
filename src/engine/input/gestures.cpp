/*
 * Posts a finger's events to the Input and runs the caller's frame after each, so the game meets a
 * gesture spread over frames.
 */
#include "engine/input/gestures.h"

#include "engine/input/input.h"

namespace tarnholt {
namespace {

using Type = InputEvent::Type;

// Differs from Pointer::MOUSE, which is -1, so the two are separate pointers.
constexpr int64_t FINGER = 0;
constexpr int RESTING_FRAMES = 12;

void Play(Type type, Vec2 pixel, const std::function<void()>& step) {
    Input::instance->Post({.type = type, .position = pixel, .pointer = FINGER});
    step();
}

}  // namespace

void PlayTap(Vec2 pixel, const std::function<void()>& step) {
    Play(Type::POINTER_DOWN, pixel, step);
    Play(Type::POINTER_UP, pixel, step);
}

void PlayDrag(Vec2 from, Vec2 to, int frames, const std::function<void()>& step) {
    Play(Type::POINTER_DOWN, from, step);
    // With 10 frames, moves 1 to 10 travel and 11 to 22 stay at the end, where the clamp holds
    // them.
    for (int frame = 1; frame <= frames + RESTING_FRAMES; ++frame) {
        Play(Type::POINTER_MOVE, Lerp(from, to, Clamp01(static_cast<float>(frame) / static_cast<float>(frames))), step);
    }
    Play(Type::POINTER_UP, to, step);
}

}  // namespace tarnholt
