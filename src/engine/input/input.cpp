/*
 * Turns the queue of posted events into the state of one frame. Update clears what belonged to the
 * last frame, then applies events in order until one has to wait for the next. The polling methods
 * read what it left, and who may see a key depends on who had the keyboard when the frame began.
 */
#include "engine/input/input.h"

#include <algorithm>
#include <cctype>

namespace tarnholt {

std::optional<Key> KeyFromName(std::string_view name) {
    static constexpr std::pair<std::string_view, Key> NAMES[] = {
        {"space", Key::SPACE},
        {"escape", Key::BACK},
        {"back", Key::BACK},
        {"ac back", Key::BACK},
        {"enter", Key::ENTER},
        {"return", Key::ENTER},
        {"keypad enter", Key::ENTER},
        {"backspace", Key::BACKSPACE},
        {"delete", Key::DELETE},
        {"left", Key::LEFT},
        {"right", Key::RIGHT},
        {"up", Key::UP},
        {"down", Key::DOWN},
        {"home", Key::HOME},
        {"end", Key::END},
        {"f8", Key::F8},
        {"paste", Key::PASTE},
    };
    std::string lower(name);
    for (char& letter : lower) letter = static_cast<char>(std::tolower(static_cast<unsigned char>(letter)));

    // Relies on A to Z being the first values of Key, in order: "c" gives 2, Key::C.
    if (lower.size() == 1 && lower[0] >= 'a' && lower[0] <= 'z') return static_cast<Key>(lower[0] - 'a');
    for (const auto& [keyName, key] : NAMES) {
        if (lower == keyName) return key;
    }
    return std::nullopt;
}

bool Input::WasPressed(Key key) const {
    return (key == Key::F8 || (!_editingThisFrame && !_keyOwnerThisFrame)) && _WasTyped(key);
}

bool Input::WasPressedFor(const Tracked& owner, Key key) const {
    return _keyOwnerThisFrame.Get() == &owner && _WasTyped(key);
}

bool Input::_WasTyped(Key key) const {
    return std::any_of(_typing.begin(), _typing.end(), [key](const InputEvent& event) {
        return event.type == InputEvent::Type::KEY && event.key == key;
    });
}

void Input::Update() {
    // A released pointer goes only now, so it was listed for the whole frame of its release.
    std::erase_if(_pointers, [](const Pointer& pointer) { return pointer.releasedThisFrame; });
    for (Pointer& pointer : _pointers) pointer.pressedThisFrame = false;
    _typing.clear();
    _wheel = {};
    // Both are noted once for the frame: when Enter closes a text field, the same press does not
    // also reach WasPressed.
    _editingThisFrame = IsEditingText();
    _keyOwnerThisFrame = _keyOwner;

    while (!_queue.empty() && _Apply(_queue.front())) _queue.pop_front();
    if (const Pointer* primary = Primary()) _position = primary->position;
}

// Returns false for an event that has to wait: a pointer stays where it was pressed or released for that whole frame,
// so code that polls sees both ends of the quickest tap, each at its own position.
bool Input::_Apply(const InputEvent& event) {
    using Type = InputEvent::Type;
    if (event.type == Type::WHEEL) {
        _wheel += event.position;
        return true;
    }
    if (event.type == Type::KEY_UP) {
        // The press stays in the typing list: a key that goes down and up within one frame was
        // pressed but is not held.
        _heldKeys.reset(static_cast<size_t>(event.key));
        return true;
    }
    if (event.type == Type::KEY || event.type == Type::TEXT) {
        // A TEXT event's key is just the default, BACK, and must not be marked as held.
        if (event.type == Type::KEY) _heldKeys.set(static_cast<size_t>(event.key));
        _typing.push_back(event);
        return true;
    }

    const auto pointer = std::find_if(_pointers.begin(), _pointers.end(),
                                      [&](const Pointer& known) { return known.id == event.pointer; });
    if (pointer == _pointers.end()) {
        // A move or release of an unlisted pointer, such as the mouse with no button down, changes
        // only the position.
        if (event.type == Type::POINTER_DOWN) _pointers.push_back({event.pointer, event.position, true});
        _position = event.position;
        return true;
    }
    // The waiting event stays at the front and holds back all behind it, keys too, so the order is
    // kept: for a press and release posted together, the release is applied one frame later.
    if (pointer->pressedThisFrame || pointer->releasedThisFrame) return false;
    pointer->position = event.position;
    pointer->releasedThisFrame = event.type == Type::POINTER_UP;
    return true;
}

}  // namespace tarnholt
