#pragma once

#include <memory>
#include <span>
#include <vector>

#include "engine/base/worker_pool.h"
#include "engine/render/renderer.h"

namespace tarnholt {

class Camera;
class Canvas;

/// Walks the scene tree and has its renderers draw, in their order.
class ScenePainter {
public:
    /// A big world is drawn on the pool's threads as well as this one; without one, all on this one.
    explicit ScenePainter(WorkerPool* pool = WorkerPool::Shared());
    ~ScenePainter();

    /// The main camera's world, with the canvases in their places of its order.
    void PaintScreen(Painter& painter);
    void PaintWorld(Painter& painter, const Camera& camera);

private:
    struct Item {
        Renderer* renderer;
        DrawState state;
    };
    struct SortKey {
        /// The sorting order, then the nearness, as one number that rises with both.
        uint64_t rank;
        uint32_t item;
        int order;
    };

    /// Renderers in the order of the tree, each with its place in the draw order.
    struct Gathered {
        std::vector<Item> items;
        std::vector<SortKey> order;
    };

    void _Gather(Painter& painter, const Camera* camera);
    /// Into that list; one that is a part of the walk does not divide it further.
    void _Gather(const GameObject& object, const DrawState& parentState, float parentZ, Gathered& into, bool inPart);
    void _GatherChildren(std::span<GameObject* const> children, const DrawState& state, float z, Gathered& into,
                         bool inPart);
    void _GatherInParts(std::span<GameObject* const> children, const DrawState& state, float z);
    void _SortByRank();
    void _PaintWorldUpTo(Painter& painter, int order);
    void _Paint(Painter& painter, size_t first, size_t end);
    void _PaintInParts(Painter& painter, size_t first, size_t end);
    static void _PaintInTreeOrder(Painter& painter, const GameObject& object, const DrawState& parentState);

    std::vector<Canvas*> _canvases;
    Gathered _gathered;
    std::vector<SortKey> _sorted;
    WorkerPool* _pool;
    struct Parts;
    std::unique_ptr<Parts> _parts;
    size_t _painted = 0;
    float _pixelsPerUnit = 1;
    float _viewWidth = 0;
    bool _rehearsing = false;
};

}  // namespace tarnholt
