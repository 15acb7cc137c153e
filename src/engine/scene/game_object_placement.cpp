/*
 * Works out where an object lies from its anchors, pivot, size and position. The placing methods
 * only write those fields, and nothing is cached, so each query computes its answer afresh,
 * climbing through the parents as far as it needs. Size feeds the anchor point, which feeds the
 * transforms.
 */
#include "engine/scene/game_object.h"

namespace tarnholt {

GameObject& GameObject::Place(Vec2 anchor, Vec2 offset, Vec2 newSize) {
    anchorMin = anchorMax = pivot = anchor;
    size = newSize;
    return MoveTo(offset);
}

GameObject& GameObject::Stretch(Insets insets) {
    // With insets of 10 left and 30 right in a parent 100 wide, size.x is -40 and the offset -10:
    // the width resolves to 60, from 10 to 70. Place sets both anchors, so they are spread only
    // after it.
    Place(Anchor::CENTER, Vec2{insets.left - insets.right, insets.bottom - insets.top} / 2.f,
          {-insets.left - insets.right, -insets.top - insets.bottom});
    anchorMin = Anchor::BOTTOM_LEFT;
    anchorMax = Anchor::TOP_RIGHT;
    return *this;
}

GameObject& GameObject::SpanWidth(float anchorY, float offsetY, float height, float left, float right) {
    Place({0.5f, anchorY}, {(left - right) / 2, offsetY}, {-left - right, height});
    anchorMin.x = 0;
    anchorMax.x = 1;
    return *this;
}

GameObject& GameObject::SpanHeight(float anchorX, float offsetX, float width, float top, float bottom) {
    Place({anchorX, 0.5f}, {offsetX, (bottom - top) / 2}, {width, -top - bottom});
    anchorMin.y = 0;
    anchorMax.y = 1;
    return *this;
}

GameObject& GameObject::MoveTo(Vec2 local) {
    position.x = local.x;
    position.y = local.y;
    return *this;
}

Vec2 GameObject::Size() const {
    if (anchorMin == anchorMax || !_parent) return size;
    // Climbs on only while the anchors differ, so a fixed size ends the recursion.
    return size + (anchorMax - anchorMin) * _parent->Size();
}

Rect GameObject::LocalRect() const {
    const Vec2 resolved = Size();
    return Rect::FromSize(-pivot * resolved, resolved);
}

Vec2 GameObject::_AnchorPoint() const {
    if (!_parent) return {};
    const Vec2 share{Lerp(anchorMin.x, anchorMax.x, pivot.x) - _parent->pivot.x,
                     Lerp(anchorMin.y, anchorMax.y, pivot.y) - _parent->pivot.y};
    // The pivot picks the point between the anchors. At the parent's own pivot the share is zero,
    // which saves resolving the parent's size.
    return share.x == 0 && share.y == 0 ? share : share * _parent->Size();
}

Affine GameObject::LocalToParent() const {
    const Vec2 anchor = _AnchorPoint();
    return Affine::Compose({anchor.x + position.x, anchor.y + position.y}, rotation, scale);
}

Affine GameObject::LocalToWorld() const {
    return _parent ? _parent->LocalToWorld() * LocalToParent() : LocalToParent();
}

Vec3 GameObject::WorldPosition() const {
    Vec2 point{};
    float z = 0;
    for (const GameObject* object = this; object; object = object->_parent) {
        point = object->LocalToParent().Apply(point);
        z += object->position.z;
    }
    return {point, z};
}

void GameObject::SetWorldPosition(Vec3 world) {
    SetWorldPosition(Vec2(world));
    // Needs a parent. Depth is a plain sum up the tree, untouched by scale or rotation.
    position.z = world.z - _parent->WorldPosition().z;
}

void GameObject::SetWorldPosition(Vec2 world) {
    MoveTo(_parent->LocalToWorld().Inverse().Apply(world) - _AnchorPoint());
}

}  // namespace tarnholt
