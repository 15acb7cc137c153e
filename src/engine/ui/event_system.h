#pragma once

#include <map>

#include "engine/ui/pointer_handler.h"

namespace tarnholt {

struct Pointer;

/// Finds what is under each pointer and tells its PointerHandlers.
class EventSystem : public Tracked {
public:
    static inline Handle<EventSystem> instance;
    /// Canvas units that a pointer moves before its press becomes a drag.
    static constexpr float DRAG_THRESHOLD = 8;

    EventSystem() { instance = this; }

    /// The topmost object that takes pointers at that pixel, or null.
    static GameObject* HitTest(Vec2 pixel);
    /// Whether the primary pointer is over a control, or was at its press or release of this frame: a control that
    /// hides itself when it is clicked does not let the click through.
    bool IsPointerOverUI() const;

    /// Raised at every press with what was hit, if anything, before its handlers hear of it.
    Signal<GameObject*> OnPressed;

    /// For the engine, after the input.
    void Update();

private:
    struct Gesture {
        Handle<GameObject> pressed;
        Handle<PointerHandler> dragger;
        PointerEvent event;
        bool dragOffered = false;
    };

    void _Press(const Pointer& pointer);
    void _Move(Gesture& gesture, const Pointer& pointer);
    void _BeginDrag(Gesture& gesture);
    void _Release(const Pointer& pointer);

    std::map<int64_t, Gesture> _gestures;
    bool _consumedThisFrame = false;
};

}  // namespace tarnholt
