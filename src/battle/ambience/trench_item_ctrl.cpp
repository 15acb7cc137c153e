#include "battle/ambience/trench_item_ctrl.h"

#include <fmt/core.h>

#include "battle/ambience/scenery.h"
#include "battle/ambience/stage_item_bg_prefab_ctrl.h"
#include "battle/controller/scene_controller.h"
#include "battle/draw_order.h"
#include "battle/figures/figure_armature.h"
#include "engine/render/sprite_renderer.h"

namespace tarnholt {
namespace {

/// The trench is drawn as bays, far to near, each of which hides the legs of the men in the bay behind it. These are
/// the offsets from the path at which the bays begin; men stand within 0.4 of it.
constexpr float BAY_OFFSETS[] = {1, 0.135f, -0.135f, -0.41f};

struct RoadblockPiece {
    const char* sprite;
    float x;
    float offset;
};

constexpr RoadblockPiece ROADBLOCK[] = {
    {"scenery/roadblock_sandbags", 0.17f, 0.43f},
    {"scenery/roadblock_barrier", 0.06f, 0.14f},
    {"scenery/roadblock_sandbags", -0.04f, -0.12f},
    {"scenery/roadblock_barrier", -0.13f, -0.43f},
};

void AddPiece(GameObject& container, std::string_view sprite, Vec2 at, float offset) {
    GameObject& piece = container.AddChild("Piece");
    piece.position = {at, DrawOrder::DepthAt(offset)};
    SpriteRenderer& picture = piece.Add<SpriteRenderer>(sprite);
    if (StageItemBgPrefabCtrl::shown) picture.color = StageItemBgPrefabCtrl::shown->light;
}

GameObject& AddTrench(GameObject& root) {
    const std::string soil = StageItemBgPrefabCtrl::shown ? StageItemBgPrefabCtrl::shown->soil : "mud";
    GameObject& trench = root.AddChild("TrenchContainer");
    int bay = 0;
    for (const float offset : BAY_OFFSETS)
        AddPiece(trench, fmt::format("scenery/trench_{}_{}", soil, ++bay), {}, offset);
    return trench;
}

GameObject& AddRoadblock(GameObject& root) {
    GameObject& roadblock = root.AddChild("RoadblockContainer");
    // A boss stage's path does not dip at its trench points, so the ground lies as far below them as below a unit.
    for (const auto& [sprite, x, offset] : ROADBLOCK)
        AddPiece(roadblock, sprite, {x, offset - FIGURE_GROUND_DEPTH}, offset);
    return roadblock;
}

}  // namespace

void TrenchItemCtrl::OnCreate() {
    const Data::MissionType type = SceneController::instance->currentMissionType;
    TrenchContainer->SetActive(type == Data::MissionType::CAMPAIGN);
    RoadblockContainer->SetActive(type == Data::MissionType::BOSSES);
}

void AddTrenchProp(GameObject& art, Vec3 at) {
    art.Instantiate("TrenchItem", [at](GameObject& root) {
        root.SetWorldPosition(at);
        TrenchItemCtrl& prop = root.Add<TrenchItemCtrl>();
        prop.TrenchContainer = &AddTrench(root);
        prop.RoadblockContainer = &AddRoadblock(root);
    });
}

}  // namespace tarnholt
