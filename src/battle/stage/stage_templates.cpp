/*
 * Builds a stage object from its JSON template. AddStage reads the document and lets the parent
 * instantiate an object, on which BuildStage puts the stage, its waypoints and its enemy
 * buildings. Required values fail when absent, while optional ones are looked up first or fall
 * back to a default. A template without a path leaves the waypoints empty, and they must be
 * generated before the stage is initialised.
 */
#include "battle/stage/stage_templates.h"

#include "battle/stage/stage_item_base_ctrl.h"
#include "battle/units/attack_building_instantiator_ctrl.h"
#include "engine/platform/assets.h"

namespace tarnholt {

namespace {

Vec3 ReadPoint(const Json& node) {
    const std::vector<Json>& pair = node.RequireItems(2);
    return {pair[0].RequireFloat(), pair[1].RequireFloat(), 0};
}

void ReadPath(const Json& path, WaypointsHelperCtrl& waypoints) {
    for (const Json& point : path.RequireItems()) {
        const Vec3 at = ReadPoint(point.Require("at"));
        // Points must run strictly rightwards: x values of 0, 12 and 12 fail at the third. The
        // first point has no predecessor, hence the check for an empty list.
        if (!waypoints.Points.empty() && at.x <= waypoints.EndPoint.x) point.Fail("must lie right of the point before");
        waypoints.CreateWP(at, point["trench"].AsBool());
    }
    // The stage counts back from its last trench, so a path without one is refused at load.
    if (waypoints.Points.size() < 2 || waypoints.Trenches.empty()) path.Fail("needs two ends and a trench");
}

void AddBuilding(const Json& building, GameObject& root) {
    GameObject& site = root.AddChild("AttackBuilding");
    site.position = ReadPoint(building.Require("at"));
    auto& instantiator = site.Add<AttackBuildingInstantiatorCtrl>();
    instantiator.buildingId = building.Require("buildingId").RequireInt();
    instantiator.instantiationTime = building["instantiationTime"].AsFloat();
}

StageItemBaseCtrl& BuildStage(const Json& document, GameObject& root) {
    auto& stage = root.Add<StageItemBaseCtrl>();
    stage.Art = &root.AddChild("Art");
    // TrenchCount reads through this pointer without a check, so it must be set before the stage
    // is used.
    stage.WaypointsHelper = &root.Add<WaypointsHelperCtrl>();
    stage.CameraClampLeft = ReadPoint(document.Require("CameraClampLeft"));
    stage.GroundLevel = document.Require("GroundLevel").RequireFloat();
    // The right camera limit is read only together with a path; otherwise
    // CreateWaypointsAndTrenches supplies it.
    if (const Json* path = document.Find("path")) {
        ReadPath(*path, *stage.WaypointsHelper);
        stage.CameraClampRight = ReadPoint(document.Require("CameraClampRight"));
    }
    if (const Json* boss = document.Find("BossPosition")) stage.BossPosition = ReadPoint(*boss);
    for (const Json& building : document["buildings"].Items()) AddBuilding(building, root);
    return stage;
}

}  // namespace

StageItemBaseCtrl& AddStage(GameObject& parent, const std::string& name, bool active) {
    const Json document = Assets::instance->ReadJson("stages/" + name + ".json");
    // The explicit reference return type keeps the lambda from returning a copy of the stage. The
    // document is captured by reference, which holds because Instantiate must have run the builder
    // before it can return the stage.
    const auto build = [&document](GameObject & root) -> auto& { return BuildStage(document, root); };
    return parent.Instantiate(name, build, active);
}

}  // namespace tarnholt
