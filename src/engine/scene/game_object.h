#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/base/geometry.h"
#include "engine/base/handle.h"
#include "engine/base/prefetch.h"
#include "engine/base/short_list.h"

namespace tarnholt {

class Component;
class Renderer;

/// Points of a rectangle, as anchors, pivots and alignments.
namespace Anchor {
constexpr Vec2 TOP_LEFT{0, 1}, TOP{0.5f, 1}, TOP_RIGHT{1, 1};
constexpr Vec2 LEFT{0, 0.5f}, CENTER{0.5f, 0.5f}, RIGHT{1, 0.5f};
constexpr Vec2 BOTTOM_LEFT{0, 0}, BOTTOM{0.5f, 0}, BOTTOM_RIGHT{1, 0};
}  // namespace Anchor

struct Insets {
    float left = 0;
    float top = 0;
    float right = 0;
    float bottom = 0;

    static constexpr Insets All(float inset) { return {inset, inset, inset, inset}; }
};

/// A node of the scene tree. It owns its children and its components, and has a place in its parent.
///
/// The battlefield and the canvas use the same node, both with y up. An object of the world has no size; one under a
/// canvas has a rectangle, and its position is measured from its anchor in the parent's rectangle to its own pivot.
class alignas(CACHE_LINE) GameObject : public Tracked {
public:
    explicit GameObject(std::string name);
    ~GameObject() override;

    // The fields that drawing reads for every object come first, with the few private ones that it reads after them,
    // so that they fill its first two cache lines, where the object begins a line. The name comes last.

    /// In the world a lower z is nearer, and adds up down the tree. A canvas draws in tree order and ignores it.
    Vec3 position{};
    /// Degrees counter-clockwise.
    float rotation = 0;
    Vec2 scale{1, 1};
    /// Multiplies the opacity of this object and of everything below it.
    float alpha = 1;

    /// Shares of the parent's rectangle. Anchors that differ stretch the object with its parent, and `size` is then
    /// added to the distance between them.
    Vec2 anchorMin = Anchor::CENTER;
    Vec2 anchorMax = Anchor::CENTER;
    Vec2 pivot = Anchor::CENTER;
    Vec2 size{};
    /// Cuts the drawing and the hit testing of everything below to this rectangle.
    bool clipsChildren = false;
    /// When false, the controls here and below still cover what is behind them but do not react.
    bool interactable = true;
    /// When true, pointers pass through this object and everything below it.
    bool ignoresPointer = false;
    /// When true, the parent's layout leaves this object where it is.
    bool ignoresLayout = false;

    /// Pins the object's point `anchor` to the same point of its parent, `offset` away.
    GameObject& Place(Vec2 anchor, Vec2 offset, Vec2 newSize);
    /// Fills the parent.
    GameObject& Stretch(Insets insets = {});
    /// Spans the parent's width at a height of its own, pinned at anchorY (0 bottom, 1 top); and the same upright.
    GameObject& SpanWidth(float anchorY, float offsetY, float height, float left = 0, float right = 0);
    GameObject& SpanHeight(float anchorX, float offsetX, float width, float top = 0, float bottom = 0);
    /// Keeps z.
    GameObject& MoveTo(Vec2 local);

    /// The size with any stretch resolved, and the rectangle around the pivot.
    Vec2 Size() const;
    Rect LocalRect() const;
    Affine LocalToParent() const;
    /// To world units or, under a canvas, to canvas units from the middle of the screen.
    Affine LocalToWorld() const;
    Vec3 WorldPosition() const;
    void SetWorldPosition(Vec3 world);
    void SetWorldPosition(Vec2 world);
    Rect WorldRect() const { return LocalToWorld().Apply(LocalRect()); }

    bool IsActiveSelf() const { return _activeSelf; }
    bool IsActiveInHierarchy() const { return _activeInHierarchy; }
    void SetActive(bool active);
    /// Takes effect at the end of the frame.
    void Destroy();
    bool IsBeingDestroyed() const { return _destroyed; }
    /// For pools, before handing the object out anew: empties every handle to it and to its own components, and ends
    /// their subscriptions and sequences. Its children keep theirs.
    void Recycle();

    GameObject* Parent() const { return _parent; }
    /// Do not add, move or reparent children while walking this list.
    const std::vector<std::unique_ptr<GameObject>>& Children() const { return _children; }
    /// The children that hold a running renderer, themselves or below, in their order among the children. The world
    /// is drawn by walking these, so that idle objects, such as the free ones of a pool, are never looked at.
    const ShortList<GameObject*>& DrawnChildren() const { return _drawnChildren; }
    /// Running renderers in this object and below it.
    uint32_t DrawnBelow() const { return _drawnBelow; }
    /// Keeps the local position, and makes this the last child.
    void SetParent(GameObject& parent);
    int SiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsLastSibling();
    bool IsWithin(const GameObject& ancestor) const;
    /// The first descendant of that name, depth first, active or not.
    GameObject* Find(std::string_view descendantName) const;

    /// Components added below an inactive object wait to be created until it is activated.
    GameObject& AddChild(std::string childName, bool active = true);

    /// Runs a template: `build` fills a new child that is activated only afterwards, so all its fields are set before
    /// anything runs. Returns what `build` returns, or the child when that is nothing.
    template <typename Build>
    decltype(auto) Instantiate(std::string childName, Build&& build, bool active = true) {
        GameObject& child = AddChild(std::move(childName), false);
        if constexpr (std::is_void_v<decltype(build(child))>) {
            build(child);
            child.SetActive(active);
            return (child);
        } else {
            auto& built = build(child);
            child.SetActive(active);
            return (built);
        }
    }

    /// On an active object the component is created within this call.
    template <typename T, typename... Args>
    T& Add(Args&&... args) {
        T* component = new T(std::forward<Args>(args)...);
        if constexpr (std::is_base_of_v<Renderer, T>) {
            _renderers.push_back(component);
            _MarkDrawing(*component);
        }
        _Adopt(component);
        return *component;
    }

    template <typename T>
    T* Get() const {
        for (const auto& component : _components) {
            if (T* found = dynamic_cast<T*>(component.get())) return found;
        }
        return nullptr;
    }

    /// These three begin with this object, and include inactive ones.
    template <typename T>
    T* GetInParent() const {
        T* found = Get<T>();
        return found || !_parent ? found : _parent->GetInParent<T>();
    }

    template <typename T>
    T* GetInChildren() const {
        T* found = Get<T>();
        for (size_t i = 0; !found && i < _children.size(); ++i) found = _children[i]->GetInChildren<T>();
        return found;
    }

    template <typename T>
    std::vector<T*> GetAllInChildren() const {
        std::vector<Component*> all;
        _CollectComponents(all);
        std::vector<T*> found;
        for (Component* component : all) {
            if (T* match = dynamic_cast<T*>(component)) found.push_back(match);
        }
        return found;
    }

    const std::vector<std::unique_ptr<Component>>& Components() const { return _components; }
    const ShortList<Renderer*, 1>& Renderers() const { return _renderers; }

private:
    friend class Component;
    friend class SceneTree;

    void _Adopt(Component* component);
    static void _MarkDrawing(Component& renderer);
    void _CountDrawn(int change);
    void _ListDrawnChild(GameObject& child, bool drawn);
    void _Insert(std::unique_ptr<GameObject> child, size_t index);
    void _RenumberChildren();
    void _CollectComponents(std::vector<Component*>& components) const;
    void _RefreshActivity();
    void _MarkActivity(bool active, std::vector<Component*>& affected);
    std::unique_ptr<GameObject> _Detach();
    Vec2 _AnchorPoint() const;

    GameObject* _parent = nullptr;
    ShortList<Renderer*, 1> _renderers;
    ShortList<GameObject*> _drawnChildren;
    std::vector<std::unique_ptr<Component>> _components;
    std::vector<std::unique_ptr<GameObject>> _children;
    uint32_t _drawnBelow = 0;
    /// Rises with the place among the siblings, with gaps where siblings have left.
    uint32_t _siblingRank = 0;
    uint32_t _nextChildRank = 0;
    bool _activeSelf = true;
    bool _activeInHierarchy = false;
    bool _destroyed = false;

public:
    std::string name;
};

}  // namespace tarnholt
