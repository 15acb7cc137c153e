#pragma once

#include <functional>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/prefab.h"

namespace tarnholt {

/// The figures that the performance scene spawns. They come from a higher layer.
struct PerformanceFigures {
    /// Each is running once it is instantiated.
    Prefab<GameObject> skeletal;
    Prefab<GameObject> spriteSheet;
    /// Holds a skeletal figure's "Run" clip at a progress from 0 to 1.
    std::function<void(GameObject& figure, float progress)> showRunAt;
};

/// A test scene that fills the screen with running units, skeletal or from a sprite sheet.
class PerformanceTestCtrl : public Component {
public:
    enum class RenderType { SKELETAL, SPRITE_SHEET };

    explicit PerformanceTestCtrl(PerformanceFigures figures) : _figures(std::move(figures)) {}

    void OnClickItemButton(int count);
    void OnClickRenderTypeButton(RenderType renderType);
    /// Steps the single skeletal unit through its run.
    void Test();

    GameObject* Container = nullptr;
    GameObject* comp = nullptr;
    float progress = 0;

private:
    void OnStart() override { _Respawn(); }
    void _Respawn();

    PerformanceFigures _figures;
    std::vector<Handle<GameObject>> _items;
    RenderType _renderType = RenderType::SKELETAL;
    int _itemsCount = 1;
};

/// Builds the whole scene: its camera, its buttons and the diagnostic labels.
void AddPerformanceTest(GameObject& scene, const PerformanceFigures& figures);

}  // namespace tarnholt
