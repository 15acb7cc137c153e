/*
 * Turns the input's pointers into calls on the handlers of the objects beneath them. A press
 * stores its object in a gesture under the pointer's id, moves may hand that gesture to a dragger,
 * and the release takes it out again and decides on the click. Hit testing ignores whether an
 * object is interactable, so a disabled control still covers what lies behind it; that is checked
 * before a press, a click or an offer is passed on.
 */
#include "engine/ui/event_system.h"

#include "engine/input/input.h"
#include "engine/ui/canvas.h"

namespace tarnholt {
namespace {

std::vector<PointerHandler*> HandlersOn(const GameObject& object) {
    std::vector<PointerHandler*> handlers;
    for (const auto& component : object.Components()) {
        auto* handler = dynamic_cast<PointerHandler*>(component.get());
        if (handler && handler->IsRunning()) handlers.push_back(handler);
    }
    return handlers;
}

bool IsInteractable(const GameObject& object) {
    // One ancestor that is not interactable switches off everything below it.
    return object.interactable && !object.IsBeingDestroyed() && (!object.Parent() || IsInteractable(*object.Parent()));
}

GameObject* Hit(GameObject& object, Vec2 pointInParent) {
    // A scale of 0 has no inverse, which the next step needs.
    if (!object.IsActiveSelf() || object.ignoresPointer || object.scale.x == 0 || object.scale.y == 0) return nullptr;
    const Vec2 point = object.LocalToParent().Inverse().Apply(pointInParent);
    if (!object.clipsChildren || object.LocalRect().Contains(point)) {
        // Children come before their parent and the last child first, so the first hit found is
        // the topmost.
        for (auto child = object.Children().rbegin(); child != object.Children().rend(); ++child) {
            if (GameObject* hit = Hit(**child, point)) return hit;
        }
    }
    for (const PointerHandler* handler : HandlersOn(object)) {
        if (handler->HitRect().Contains(point)) return &object;
    }
    return nullptr;
}

void Tell(const GameObject& object, void (PointerHandler::*call)(const PointerEvent&), const PointerEvent& event) {
    for (PointerHandler* handler : HandlersOn(object)) (handler->*call)(event);
}

/// The first handler, from the object upward, that takes the offer.
template <typename Offer>
PointerHandler* OfferUpward(const GameObject* object, Offer offer) {
    for (; object; object = object->Parent()) {
        // Passed over without ending the search, so the wheel above a disabled item still reaches
        // an interactable parent.
        if (!IsInteractable(*object)) continue;
        for (PointerHandler* handler : HandlersOn(*object)) {
            if (offer(*handler)) return handler;
        }
    }
    return nullptr;
}

}  // namespace

GameObject* EventSystem::HitTest(Vec2 pixel) {
    const std::vector<Canvas*> canvases = Canvas::All();
    for (auto canvas = canvases.rbegin(); canvas != canvases.rend(); ++canvas) {
        if (GameObject* hit = Hit((*canvas)->Object(), Canvas::FromScreen(pixel))) return hit;
    }
    return nullptr;
}

bool EventSystem::IsPointerOverUI() const {
    const Pointer* primary = Input::instance->Primary();
    return _consumedThisFrame || (primary && HitTest(primary->position));
}

void EventSystem::Update() {
    _consumedThisFrame = false;
    const Input& input = *Input::instance;
    for (const Pointer& pointer : input.Pointers()) {
        // This order copes with a press and a release in the same frame. _Move's lookup also
        // creates a missing gesture, so _Release has one to extract.
        if (pointer.pressedThisFrame) _Press(pointer);
        _Move(_gestures[pointer.id], pointer);
        if (pointer.releasedThisFrame) _Release(pointer);
    }
    if (input.Wheel() != Vec2{}) {
        OfferUpward(HitTest(input.PointerPosition()),
                    [&](PointerHandler& handler) { return handler.OnWheel(input.Wheel()); });
    }
}

void EventSystem::_Press(const Pointer& pointer) {
    GameObject* hit = HitTest(pointer.position);
    const Vec2 position = Canvas::FromScreen(pointer.position);
    // Replaces the whole gesture, as a pointer that hovered before the press may already have used
    // up its drag offer.
    Gesture& gesture = _gestures[pointer.id] = {.event = {position, pointer.position, position}};
    _consumedThisFrame |= hit != nullptr;
    OnPressed.Raise(hit);
    // Asked after OnPressed, whose listeners may have disabled the object. With `pressed` left
    // empty, no drag, release or click follows.
    if (!hit || !IsInteractable(*hit)) return;

    gesture.pressed = hit;
    Tell(*hit, &PointerHandler::OnPointerDown, gesture.event);
}

void EventSystem::_Move(Gesture& gesture, const Pointer& pointer) {
    PointerEvent& event = gesture.event;
    if (pointer.position == event.pixel) return;
    const Vec2 position = Canvas::FromScreen(pointer.position);
    // The new event is built in full before it is assigned, so the last value still subtracts the
    // previous position.
    event = {position, pointer.position, event.pressPosition, position - event.position};

    // The distance counts from the press, so slow moves add up: 3 units and then 5 the same way
    // reach 8. The offer is made once per press, even if nobody takes it.
    if (!gesture.dragOffered && Length(position - event.pressPosition) >= DRAG_THRESHOLD) _BeginDrag(gesture);
    if (gesture.dragger && gesture.dragger->IsRunning()) gesture.dragger->OnDrag(event);
}

void EventSystem::_BeginDrag(Gesture& gesture) {
    gesture.dragOffered = true;
    gesture.dragger =
        OfferUpward(gesture.pressed.Get(), [&](PointerHandler& handler) { return handler.OnBeginDrag(gesture.event); });
    // When another object takes the drag, say a list around a button, the pressed one gets its
    // release now and is forgotten, so no click follows. If the object drags itself, it can still
    // be clicked.
    if (gesture.dragger && gesture.pressed && gesture.pressed != &gesture.dragger->Object()) {
        Tell(*std::exchange(gesture.pressed, nullptr), &PointerHandler::OnPointerUp, gesture.event);
    }
}

void EventSystem::_Release(const Pointer& pointer) {
    const Gesture gesture = _gestures.extract(pointer.id).mapped();
    // Tested before the handlers run, so a control that hides itself in OnPointerUp still counts
    // as hit.
    const GameObject* hit = HitTest(pointer.position);
    _consumedThisFrame |= hit != nullptr;
    if (const GameObject* pressed = gesture.pressed.Get()) {
        Tell(*pressed, &PointerHandler::OnPointerUp, gesture.event);
        if (pressed == hit && IsInteractable(*hit)) Tell(*hit, &PointerHandler::OnPointerClick, gesture.event);
    }
    if (gesture.dragger && gesture.dragger->IsRunning()) gesture.dragger->OnEndDrag(gesture.event);
}

}  // namespace tarnholt
