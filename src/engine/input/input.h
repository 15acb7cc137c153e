#pragma once

#include <bitset>
#include <deque>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/geometry.h"
#include "engine/base/handle.h"

namespace tarnholt {

// clang-format off
/// BACK is Escape and the system's back key. PASTE is Ctrl+V.
enum class Key {
    A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
    SPACE, BACK, ENTER, BACKSPACE, DELETE, LEFT, RIGHT, UP, DOWN, HOME, END, F8, PASTE,
};
// clang-format on

/// A letter or a key's usual name ("Escape", "Back", "Space", "F8"), in any case.
std::optional<Key> KeyFromName(std::string_view name);

/// A finger, or the mouse while its primary button is down. It is listed from the frame of its press to the frame of
/// its release, which are never the same.
struct Pointer {
    static constexpr int64_t MOUSE = -1;

    int64_t id = MOUSE;
    /// Pixels from the top left.
    Vec2 position{};
    bool pressedThisFrame = false;
    bool releasedThisFrame = false;
};

/// What a device, or the test driver, did.
struct InputEvent {
    enum class Type { POINTER_DOWN, POINTER_MOVE, POINTER_UP, WHEEL, KEY, KEY_UP, TEXT };

    Type type = Type::POINTER_MOVE;
    /// A pixel; for WHEEL, notches.
    Vec2 position{};
    int64_t pointer = Pointer::MOUSE;
    Key key = Key::BACK;
    std::string text;
};

/// The state of the pointers and keys in this frame.
class Input : public Tracked {
public:
    static inline Handle<Input> instance;

    Input() { instance = this; }

    /// In the order of their presses. Mouse and touch are alike here.
    const std::vector<Pointer>& Pointers() const { return _pointers; }
    /// The first of them, or null.
    const Pointer* Primary() const { return _pointers.empty() ? nullptr : &_pointers.front(); }
    /// The primary pointer's position; without one, where the last was, or where the mouse has moved since.
    Vec2 PointerPosition() const { return _position; }
    Vec2 Wheel() const { return _wheel; }

    /// While a text field has the keyboard, only F8 gets through here.
    bool WasPressed(Key key) const;
    bool IsHeld(Key key) const { return _heldKeys.test(static_cast<size_t>(key)); }
    /// For a screen that covers the whole game. From the next frame and while it lives, keys other than F8 are pressed
    /// only for the last object that captured them.
    void CaptureKeys(Tracked* owner) { _keyOwner = owner; }
    bool WasPressedFor(const Tracked& owner, Key key) const;

    /// For text fields: this frame's KEY and TEXT events, in order.
    const std::vector<InputEvent>& Typing() const { return _typing; }
    bool IsEditingText() const { return static_cast<bool>(_editor); }
    void SetTextEditor(Tracked* editor) { _editor = editor; }

    /// Queues an event for the next frame.
    void Post(InputEvent event) { _queue.push_back(std::move(event)); }
    /// For the engine, at the start of a frame.
    void Update();

private:
    bool _Apply(const InputEvent& event);
    bool _WasTyped(Key key) const;

    std::deque<InputEvent> _queue;
    std::vector<Pointer> _pointers;
    std::vector<InputEvent> _typing;
    std::bitset<static_cast<size_t>(Key::PASTE) + 1> _heldKeys;
    Vec2 _position{};
    Vec2 _wheel{};
    Handle<Tracked> _editor;
    bool _editingThisFrame = false;
    Handle<Tracked> _keyOwner;
    Handle<Tracked> _keyOwnerThisFrame;
};

}  // namespace tarnholt
