/*
 * Translates SDL's events into calls on the engine. Pointers, keys, the wheel and text are posted
 * to the Input, which applies them in its next update, while window events act on the Screen or
 * the Platform at once. PumpEvents brings SDL's text input into line with the Input, empties the
 * queue without waiting, and then waits for events as long as the Platform is paused.
 */
#include "engine/input/event_pump.h"

#include <SDL.h>

#include "engine/input/input.h"
#include "engine/platform/platform.h"
#include "engine/render/screen.h"

namespace tarnholt {
namespace {

using Type = InputEvent::Type;

void PostMouse(Type type, int x, int y) {
    // With no pointer named, the event keeps the default id, Pointer::MOUSE.
    Input::instance->Post({.type = type, .position = Screen::instance->WindowToPixels(Vec2(x, y))});
}

void PostFinger(Type type, const SDL_TouchFingerEvent& finger) {
    // A laptop's touchpad reports fingers too, but moves the mouse.
    if (SDL_GetTouchDeviceType(finger.touchId) != SDL_TOUCH_DEVICE_DIRECT) return;
    // SDL gives a finger's place as a fraction of the window: (0.5, 0.25) on a screen of 1920 by
    // 1080 is pixel (960, 270).
    const Vec2 pixel = Vec2(finger.x, finger.y) * Vec2(Screen::instance->Size());
    Input::instance->Post({.type = type, .position = pixel, .pointer = finger.fingerId});
}

void PostKey(const SDL_KeyboardEvent& event) {
    // Repeats count only while text is edited, where a held backspace goes on deleting. Elsewhere
    // a held key is one press.
    if (event.repeat && !Input::instance->IsEditingText()) return;
    const bool isPaste = event.keysym.sym == SDLK_v && (event.keysym.mod & KMOD_CTRL);
    const auto key = isPaste ? Key::PASTE : KeyFromName(SDL_GetKeyName(event.keysym.sym));
    // A key that KeyFromName does not know is dropped here; what it types still arrives as
    // SDL_TEXTINPUT.
    if (key) Input::instance->Post({.type = event.type == SDL_KEYDOWN ? Type::KEY : Type::KEY_UP, .key = *key});
}

void HandleWindow(const SDL_WindowEvent& event) {
    Platform& platform = *Platform::instance;
    switch (event.event) {
        case SDL_WINDOWEVENT_SIZE_CHANGED: Screen::instance->RefreshSize(); break;
        case SDL_WINDOWEVENT_FOCUS_GAINED:
            // The pause ends first, so the subscribers to the focus find the platform running.
            platform.SetPaused(false);
            platform.OnFocusChanged.Raise(true);
            break;
        // Losing the focus does not pause: a window that is still in view beside another plays on.
        case SDL_WINDOWEVENT_FOCUS_LOST: platform.OnFocusChanged.Raise(false); break;
        case SDL_WINDOWEVENT_MINIMIZED: platform.SetPaused(true); break;
        // A window that was maximised comes back with no other notice than that.
        case SDL_WINDOWEVENT_MAXIMIZED:
        case SDL_WINDOWEVENT_RESTORED: platform.SetPaused(false); break;
        default: break;
    }
}

void Dispatch(const SDL_Event& event) {
    switch (event.type) {
        case SDL_QUIT: Platform::instance->RequestQuit(); break;
        case SDL_WINDOWEVENT: HandleWindow(event.window); break;
        case SDL_MOUSEMOTION: PostMouse(Type::POINTER_MOVE, event.motion.x, event.motion.y); break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            if (event.button.button != SDL_BUTTON_LEFT) break;
            PostMouse(event.button.state ? Type::POINTER_DOWN : Type::POINTER_UP, event.button.x, event.button.y);
            break;
        case SDL_MOUSEWHEEL:
            Input::instance->Post({.type = Type::WHEEL, .position = {event.wheel.preciseX, event.wheel.preciseY}});
            break;
        case SDL_FINGERDOWN: PostFinger(Type::POINTER_DOWN, event.tfinger); break;
        case SDL_FINGERMOTION: PostFinger(Type::POINTER_MOVE, event.tfinger); break;
        case SDL_FINGERUP: PostFinger(Type::POINTER_UP, event.tfinger); break;
        case SDL_KEYDOWN:
        case SDL_KEYUP: PostKey(event.key); break;
        // The text is copied into the event's own string, since SDL's buffer is reused by the next
        // poll.
        case SDL_TEXTINPUT: Input::instance->Post({.type = Type::TEXT, .text = event.text.text}); break;
        default: break;
    }
}

}  // namespace

void PumpEvents() {
    // On a phone this is what raises and lowers the keyboard.
    const bool editing = Input::instance->IsEditingText();
    // SDL is called only when its state differs from the Input's, not in every frame.
    if (editing != (SDL_IsTextInputActive() == SDL_TRUE)) editing ? SDL_StartTextInput() : SDL_StopTextInput();

    for (SDL_Event event; SDL_PollEvent(&event);) Dispatch(event);

    const Platform& platform = *Platform::instance;
    // Sleeps in SDL until an event comes. Each one is dispatched, since it may be what ends the
    // pause or asks to quit; without the test for quitting, a minimised game could not be closed.
    // A failed wait ends the loop too.
    for (SDL_Event event; platform.IsPaused() && !platform.IsQuitRequested() && SDL_WaitEvent(&event);) Dispatch(event);
}

}  // namespace tarnholt
