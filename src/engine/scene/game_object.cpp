#include "engine/scene/game_object.h"

#include <algorithm>
#include <cstddef>
#include <limits>

#include "engine/scene/component.h"
#include "engine/scene/scene_tree.h"

namespace tarnholt {

GameObject::GameObject(std::string objectName) : name(std::move(objectName)) {
    // What the walk for the draw list reads of every object lies in its first two cache lines. The layout is the
    // compiler's, as the object is not a plain one, but it is fixed for the build, and the same for every object.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Winvalid-offsetof"
    static_assert(offsetof(GameObject, _drawnChildren) + sizeof(_drawnChildren) <= 2 * CACHE_LINE);
#pragma GCC diagnostic pop
}

GameObject::~GameObject() = default;

void GameObject::SetActive(bool active) {
    _activeSelf = active;
    _RefreshActivity();
}

void GameObject::Destroy() {
    if (!std::exchange(_destroyed, true)) SceneTree::instance->_doomed.emplace_back(this);
}

void GameObject::Recycle() {
    RenewIdentity();
    for (const auto& component : _components) component->RenewIdentity();
}

void GameObject::SetParent(GameObject& parent) {
    auto self = _Detach();
    parent._Insert(std::move(self), parent._children.size());
    _RefreshActivity();
}

// The ranks rise along the children, so a pool of thousands is searched in a dozen steps.
int GameObject::SiblingIndex() const {
    const auto& siblings = _parent->_children;
    const auto before = [](const auto& sibling, uint32_t rank) { return sibling->_siblingRank < rank; };
    return static_cast<int>(std::lower_bound(siblings.begin(), siblings.end(), _siblingRank, before) -
                            siblings.begin());
}

void GameObject::SetSiblingIndex(int index) {
    GameObject& parent = *_parent;
    auto self = _Detach();
    parent._Insert(std::move(self), std::clamp(index, 0, static_cast<int>(parent._children.size())));
}

void GameObject::SetAsLastSibling() { SetSiblingIndex(static_cast<int>(_parent->_children.size())); }

bool GameObject::IsWithin(const GameObject& ancestor) const {
    return this == &ancestor || (_parent && _parent->IsWithin(ancestor));
}

GameObject* GameObject::Find(std::string_view descendantName) const {
    for (const auto& child : _children) {
        if (child->name == descendantName) return child.get();
        if (GameObject* found = child->Find(descendantName)) return found;
    }
    return nullptr;
}

GameObject& GameObject::AddChild(std::string childName, bool active) {
    auto made = std::make_unique<GameObject>(std::move(childName));
    GameObject& child = *made;
    child._activeSelf = active;
    child._activeInHierarchy = active && _activeInHierarchy;
    _Insert(std::move(made), _children.size());
    return child;
}

void GameObject::_Adopt(Component* component) {
    _components.emplace_back(component);
    component->_object = this;
    component->_Create();
    component->_RefreshRunning();
}

void GameObject::_MarkDrawing(Component& renderer) { renderer._draws = true; }

void GameObject::_CollectComponents(std::vector<Component*>& components) const {
    for (const auto& component : _components) components.push_back(component.get());
    for (const auto& child : _children) child->_CollectComponents(components);
}

// The flags of the whole subtree change before any callback runs, and every later step looks at them again, so a
// callback may itself activate, deactivate or move objects. Such nested calls stack up in the tree's one list.
void GameObject::_RefreshActivity() {
    const bool active = _activeSelf && (!_parent || _parent->_activeInHierarchy);
    if (active == _activeInHierarchy) return;

    std::vector<Component*>& affected = SceneTree::instance->_changingActivity;
    const size_t first = affected.size();
    _MarkActivity(active, affected);
    const size_t end = affected.size();
    for (size_t i = first; i < end; ++i) affected[i]->_Create();
    for (size_t i = first; i < end; ++i) affected[i]->_RefreshRunning();
    affected.resize(first);
}

void GameObject::_MarkActivity(bool active, std::vector<Component*>& affected) {
    _activeInHierarchy = active;
    for (const auto& component : _components) {
        if (!active) component->StopAllSequences();
        affected.push_back(component.get());
    }
    for (const auto& child : _children) {
        if (child->_activeSelf) child->_MarkActivity(active, affected);
    }
}

std::unique_ptr<GameObject> GameObject::_Detach() {
    if (_drawnBelow > 0) {
        _parent->_ListDrawnChild(*this, false);
        _parent->_CountDrawn(-static_cast<int>(_drawnBelow));
    }
    const auto place = _parent->_children.begin() + SiblingIndex();
    auto self = std::move(*place);
    _parent->_children.erase(place);
    return self;
}

void GameObject::_Insert(std::unique_ptr<GameObject> child, size_t index) {
    GameObject& added = *child;
    added._parent = this;
    _children.insert(_children.begin() + static_cast<std::ptrdiff_t>(index), std::move(child));
    if (index + 1 < _children.size() || _nextChildRank == std::numeric_limits<uint32_t>::max()) {
        _RenumberChildren();
    } else {
        added._siblingRank = _nextChildRank++;
        if (added._drawnBelow > 0) _ListDrawnChild(added, true);
    }
    if (added._drawnBelow > 0) _CountDrawn(static_cast<int>(added._drawnBelow));
}

// Also lists the drawn children anew, in their new order.
void GameObject::_RenumberChildren() {
    _drawnChildren.clear();
    for (size_t i = 0; i < _children.size(); ++i) {
        GameObject& child = *_children[i];
        child._siblingRank = static_cast<uint32_t>(i);
        if (child._drawnBelow > 0) _drawnChildren.push_back(&child);
    }
    _nextChildRank = static_cast<uint32_t>(_children.size());
}

// A change of a running renderer's count, here and in every ancestor. An object whose count leaves or reaches 0
// joins or leaves its parent's list.
void GameObject::_CountDrawn(int change) {
    for (GameObject* object = this; object; object = object->_parent) {
        const bool wasDrawn = object->_drawnBelow > 0;
        object->_drawnBelow = static_cast<uint32_t>(static_cast<int>(object->_drawnBelow) + change);
        const bool isDrawn = object->_drawnBelow > 0;
        if (object->_parent && wasDrawn != isDrawn) object->_parent->_ListDrawnChild(*object, isDrawn);
    }
}

void GameObject::_ListDrawnChild(GameObject& child, bool drawn) {
    const auto before = [](const GameObject* sibling, uint32_t rank) { return sibling->_siblingRank < rank; };
    const auto place = std::lower_bound(_drawnChildren.begin(), _drawnChildren.end(), child._siblingRank, before);
    if (drawn) {
        _drawnChildren.insert(place, &child);
    } else {
        _drawnChildren.erase(place);
    }
}

}  // namespace tarnholt
