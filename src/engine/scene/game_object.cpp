#include "engine/scene/game_object.h"

#include <algorithm>

#include "engine/scene/scene_tree.h"

namespace tarnholt {

GameObject::GameObject(std::string objectName) : name(std::move(objectName)) {}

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
    parent._children.push_back(_Detach());
    _parent = &parent;
    _RefreshActivity();
}

int GameObject::SiblingIndex() const {
    const auto& siblings = _parent->_children;
    const auto isThis = [this](const auto& sibling) { return sibling.get() == this; };
    // From the back: what moves between parents was usually added last.
    return static_cast<int>(siblings.rend() - std::find_if(siblings.rbegin(), siblings.rend(), isThis)) - 1;
}

void GameObject::SetSiblingIndex(int index) {
    auto self = _Detach();
    auto& siblings = _parent->_children;
    siblings.insert(siblings.begin() + std::clamp(index, 0, static_cast<int>(siblings.size())), std::move(self));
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
    GameObject& child = *_children.emplace_back(std::make_unique<GameObject>(std::move(childName)));
    child._parent = this;
    child._activeSelf = active;
    child._activeInHierarchy = active && _activeInHierarchy;
    return child;
}

void GameObject::_Adopt(Component* component) {
    _components.emplace_back(component);
    component->_object = this;
    component->_Create();
    component->_RefreshRunning();
}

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
    const auto place = _parent->_children.begin() + SiblingIndex();
    auto self = std::move(*place);
    _parent->_children.erase(place);
    return self;
}

}  // namespace tarnholt
