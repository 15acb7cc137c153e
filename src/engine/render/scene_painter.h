#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "engine/base/left_unset.h"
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
        /// Where the renderer is among the gathered.
        uint32_t part;
        uint32_t item;

        int Order() const;
    };
    using Keys = std::vector<SortKey, LeftUnset<SortKey>>;
    /// Renderers of a part of the tree, in its order, each with its place in the draw order.
    struct Gathered {
        std::vector<Item> items;
        Keys order;
        /// How many of its keys fall in each part of the sort.
        std::vector<uint32_t> inPart;
    };
    /// A piece of the walk: an object and all below it, only its own renderers, or a run of an object's children.
    struct Branch {
        const GameObject* object;
        std::span<GameObject* const> children;
        /// Its parent's, or that of the children's parent.
        DrawState state;
        float z;
        /// About how many renderers it holds.
        uint32_t renderers;
        /// For an object that the walk was divided below.
        bool ownOnly;
    };

    void _Gather(Painter& painter, const Camera* camera);
    bool _IsSkipped(const GameObject& object) const;
    /// Into that list, the object's own renderers and, unless `ownOnly`, all below it.
    void _Gather(const GameObject& object, const DrawState& parentState, float parentZ, Gathered& into,
                 bool ownOnly = false);
    void _GatherChildren(std::span<GameObject* const> children, const DrawState& state, float z, Gathered& into);
    /// Divides the walk into branches of about a share of the renderers or fewer, in the order of the tree.
    void _Split(const GameObject& object, const DrawState& parentState, float parentZ, uint32_t share);
    void _GatherInParts(const GameObject& root, const DrawState& state);
    void _SortByRank();
    void _SortInParts();
    /// Runs tasks on the pool's threads when the frame is drawn in parts, and otherwise on this one.
    void _Each(size_t count, const WorkerPool::Task& task);
    const Item& _ItemOf(const SortKey& key) const { return _gathered[key.part].items[key.item]; }
    void _PaintWorldUpTo(Painter& painter, int order);
    void _AskAhead(size_t place, size_t end) const;
    void _Paint(Painter& painter, size_t first, size_t end);
    void _PaintInParts(Painter& painter, size_t first, size_t end);
    static void _PaintInTreeOrder(Painter& painter, const GameObject& object, const DrawState& parentState);

    std::vector<Canvas*> _canvases;
    /// As many as the walk had parts; one when it had none.
    std::vector<Gathered> _gathered;
    size_t _gatheredParts = 0;
    std::vector<Branch> _branches;
    /// Where each run of branches that is walked at once begins, and, last, the end of the last.
    std::vector<size_t> _runs;
    /// The draw order, and room for sorting it.
    Keys _order;
    Keys _sorted;
    /// Ranks taken from the keys, those at which the draw order is divided into parts, and where each part begins.
    struct {
        std::vector<uint64_t> samples;
        std::vector<uint64_t> bounds;
        std::vector<uint32_t> firsts;
    } _sorting;
    WorkerPool* _pool;
    struct Parts;
    std::unique_ptr<Parts> _parts;
    size_t _painted = 0;
    float _pixelsPerUnit = 1;
    float _viewWidth = 0;
    bool _rehearsing = false;
    /// Whether the frame is big enough to be gathered, sorted and drawn on the pool's threads.
    bool _inParts = false;
};

}  // namespace tarnholt
