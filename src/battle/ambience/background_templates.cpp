/*
 * Turns each JSON file of the backgrounds folder into a template for a StageItemBgPrefabCtrl.
 * Listing the files yields names alone; a file's content is read when its template is built.
 * BuildBackground then reads soil and light, adds the dynamics helper, and makes one child object
 * per layer with a renderer and a parallax controller. Errors in the data are reported through the
 * Json calls at the place where they occur.
 */
#include "battle/ambience/layer_renderers.h"
#include "battle/ambience/scenery.h"
#include "battle/ambience/stage_item_bg_prefab_ctrl.h"
#include "battle/draw_order.h"
#include "battle/effects/effect_library.h"
#include "engine/platform/assets.h"
#include "engine/render/sprite.h"

namespace tarnholt {
namespace {

// A layer without a plane belongs to the landscape; a word other than the two known ones fails, so
// a misspelling cannot pass for the default.
int ReadPlane(const Json& plane) {
    if (plane.IsNull()) return DrawOrder::LANDSCAPE;
    if (plane.RequireString() == "sky") return DrawOrder::SKY;
    if (plane.RequireString() == "front") return DrawOrder::FOREGROUND;
    plane.Fail("expected \"sky\" or \"front\"");
}

// The first key found decides: "scatter" wins over "effect", and "effect" over "tile". A layer
// with none of them fails on the missing tile.
Renderer& AddLayerRenderer(GameObject& object, const Json& layer) {
    if (layer.Has("scatter")) return object.Add<ScatterRenderer>(layer);
    if (layer.Has("effect")) return EffectLibrary::Get(layer["effect"].RequireString()).AddTo(object);
    return object.Add<TileRenderer>(SpriteLibrary::instance->Get(layer.Require("tile").RequireString()));
}

ParallaxLayerCtrl& AddLayer(GameObject& root, const Json& layer, Color light) {
    GameObject& object = root.AddChild("Layer");
    Renderer& renderer = AddLayerRenderer(object, layer);
    renderer.sortingOrder = ReadPlane(layer["plane"]);
    // Tiles alone can be stretched to the edge of a tall view: the sky upwards, the foreground
    // downwards, the landscape not at all.
    if (auto* tile = object.Get<TileRenderer>()) {
        tile->reachesUp = renderer.sortingOrder == DrawOrder::SKY;
        tile->reachesDown = renderer.sortingOrder == DrawOrder::FOREGROUND;
    }
    if (layer["lit"].AsBool()) renderer.color = light;
    ParallaxLayerCtrl& parallax = object.Add<ParallaxLayerCtrl>();
    parallax.relativeVelocity = layer.Require("velocity").RequireFloat();
    return parallax;
}

DynamicsHelperCtrl& AddDynamics(GameObject& root, const Json& document) {
    DynamicsHelperCtrl& dynamics = root.Add<DynamicsHelperCtrl>();
    dynamics.enableRain = document["rain"].AsBool();
    dynamics.enableWind = document["wind"].AsBool();
    // The key alone sets the flag, even with an empty list, so StartDistantSmoke checks the points
    // again.
    dynamics.enableDistantSmoke = document.Has("smokePoints");
    for (const Json& point : document["smokePoints"].Items()) dynamics.smokePoints.push_back(ReadPoint(point));
    return dynamics;
}

StageItemBgPrefabCtrl& BuildBackground(GameObject& root, const Json& document) {
    StageItemBgPrefabCtrl& background = root.Add<StageItemBgPrefabCtrl>();
    background.soil = document.Require("soil").RequireString();
    // Must be read before the layers, since AddLayer tints the lit ones with it.
    background.light = ReadColor(document["light"]);
    background.dynamicsHelper = &AddDynamics(root, document);
    for (const Json& layer : document.Require("layers").RequireItems()) {
        background.ParallaxLayers.push_back(&AddLayer(root, layer, background.light));
    }
    return background;
}

}  // namespace

std::vector<Prefab<StageItemBgPrefabCtrl>> BackgroundTemplates() {
    std::vector<Prefab<StageItemBgPrefabCtrl>> templates;
    for (const std::string& name : Assets::instance->List("backgrounds", ".json")) {
        // The name is captured by value because the template outlives this loop.
        templates.push_back({name, [name](GameObject& root) -> StageItemBgPrefabCtrl& {
                                 return BuildBackground(root,
                                                        Assets::instance->ReadJson("backgrounds/" + name + ".json"));
                             }});
    }
    return templates;
}

}  // namespace tarnholt
