#pragma once

#include <vector>

#include "engine/render/renderer.h"

namespace tarnholt {

class Camera;
class Canvas;

/// Walks the scene tree and has its renderers draw, in their order.
class ScenePainter {
public:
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

    void _Gather(Painter& painter, const Camera* camera);
    void _Gather(const GameObject& object, const DrawState& parentState, float parentZ);
    void _SortByRank();
    void _PaintWorldUpTo(Painter& painter, int order);
    static void _PaintInTreeOrder(Painter& painter, const GameObject& object, const DrawState& parentState);

    std::vector<Canvas*> _canvases;
    std::vector<Item> _items;
    std::vector<SortKey> _order;
    std::vector<SortKey> _sorted;
    size_t _painted = 0;
    float _pixelsPerUnit = 1;
    float _viewWidth = 0;
    bool _rehearsing = false;
};

}  // namespace tarnholt
