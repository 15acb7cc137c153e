/*
 * Builds the two kinds of pooled figure from a rig. BuildSkeletalFigure gives the root a
 * controller of the class the rig names, then a shadow, a wreck and an armature. BuildSpriteFigure
 * draws from baked sheets on a plane instead. Both look up the rig first and return false with the
 * root untouched when there is none, and both put the ground parts below the root's origin, which
 * is the middle of the body.
 */
#include "battle/figures/figure_templates.h"

#include "battle/effects/effect_library.h"
#include "battle/figures/figure_armature.h"
#include "battle/figures/figure_library.h"
#include "battle/figures/scene_item_sprite_ctrl.h"
#include "battle/figures/sheets/sheet_plane.h"
#include "battle/figures/special_figures.h"
#include "battle/figures/sprite_changer_ctrl.h"
#include "engine/animation/rig_library.h"
#include "engine/render/sprite.h"

namespace tarnholt {
namespace {

/// No baked frame extends farther from the figure's origin.
constexpr float SHEET_REACH = 0.75f;

GameObject& AddAtGround(GameObject& root, std::string name, bool active = true) {
    return root.AddChild(std::move(name), active).MoveTo({0, -FIGURE_GROUND_DEPTH});
}

SpriteRenderer* AddShadow(GameObject& root, const Rig& rig) {
    SpriteRenderer* shadow = AddFigureShadow(root, rig);
    // AddFigureShadow centres the shadow on the root's origin, so it is lowered to the feet here.
    // A rig without a shadow gives null.
    if (shadow) shadow->Object().position.y = -FIGURE_GROUND_DEPTH;
    return shadow;
}

SpriteRenderer* AddWreck(GameObject& root, const Rig& rig) {
    if (!rig.properties.Has("wreck")) return nullptr;
    // Created inactive, so a new figure does not show its wreck.
    GameObject& object = AddAtGround(root, "Wreck", false);
    auto& changer = object.Add<SpriteChangerCtrl>();
    changer.spriteRenderer = &object.Add<SpriteRenderer>();
    // Dividing by the rig's scale enlarges the picture with the figure: a scale of 2 halves the
    // units per world unit and so doubles the drawn size.
    changer.spriteRenderer->unitsPerWorld = SpriteRenderer::FIGURE_UNITS / rig.scale;
    for (const char* army : ARMIES) {
        const std::string name = SpriteNameInLook(rig.properties["wreck"].RequireString(), army);
        // Filled in the order of ARMIES, so index 0 is the player's wreck and 1 the enemy's.
        // ChangeSprite(0) needs the list to be filled first.
        changer.sprites.push_back(&SpriteLibrary::instance->Get(name));
    }
    changer.ChangeSprite(0);
    return changer.spriteRenderer;
}

GasPrefabCtrl& AddGas(GameObject& root) {
    auto& gas = root.Add<GasPrefabCtrl>();
    const EffectData& cloud = EffectLibrary::Get("GasCloud");
    // Both sides share the particle data of one cloud but have emitters of their own, on inactive
    // children that can be switched on separately.
    gas.ParticleLeft = &cloud.AddTo(AddAtGround(root, "ParticleLeft", false));
    gas.ParticleRight = &cloud.AddTo(AddAtGround(root, "ParticleRight", false));
    return gas;
}

SceneItemPrefabCtrl& AddController(GameObject& root, const Rig& rig) {
    const Json& named = rig.properties["class"];
    // A rig that names no class gets the plain controller, while an unknown name fails below
    // instead of passing for a plain figure.
    if (named.IsNull()) return root.Add<SceneItemPrefabCtrl>();

    const std::string& name = named.RequireString();
    if (name == "AircraftPrefabCtrl") return root.Add<AircraftPrefabCtrl>();
    if (name == "ArtilleryPrefabCtrl") return root.Add<ArtilleryPrefabCtrl>();
    if (name == "GasPrefabCtrl") return AddGas(root);
    if (name == "MoneyBonusItemPrefabCtrl") return root.Add<MoneyBonusItemPrefabCtrl>();
    if (name == "SackMGGuyPrefabCtrl") return root.Add<SackMGGuyPrefabCtrl>();
    named.Fail("unknown figure class");
}

}  // namespace

bool BuildSkeletalFigure(std::string_view name, GameObject& root) {
    const Rig* rig = RigLibrary::instance->Find(name);
    if (!rig) return false;

    SceneItemPrefabCtrl& figure = AddController(root, *rig);
    if (SpriteRenderer* shadow = AddShadow(root, *rig)) figure.shadow = &shadow->Object();
    figure.DestroyedStateSprite = AddWreck(root, *rig);
    figure.Armature = &AddFigureArmature(AddAtGround(root, "Armature"), name);
    // These are indices into the rig's bones, and each is NO_BONE when the rig lacks that point.
    figure.Mask = rig->FindPoint(FigurePoint::MASK);
    figure.Gun = rig->FindPoint(FigurePoint::GUN);
    figure.GunPoint = rig->FindPoint(FigurePoint::GUN_POINT);
    figure.skin = rig->FindPoint(FigurePoint::SKIN);
    if (rig->FindPoint(FigurePoint::DEATH_SMOKE) != NO_BONE) {
        figure.DeadStateParticleInstantiatePosition = &figure.Armature->Object().AddChild("DeathSmokePoint");
    }
    return true;
}

bool BuildSpriteFigure(std::string_view name, GameObject& root) {
    const Rig* rig = RigLibrary::instance->Find(name);
    if (!rig) return false;

    auto& figure = root.Add<SceneItemSpriteCtrl>();
    figure.itemName = name;
    // The sheets follow the order of ARMIES, the player's first, so the array must not be longer
    // than that list.
    for (size_t army = 0; army < figure.sheets.size(); ++army) {
        figure.sheets[army] = &FigureLibrary::instance->GetSheet(name, ARMIES[army]);
    }
    figure.shadow = AddShadow(root, *rig);
    GameObject& container = root.AddChild("Container");
    // The sheets are drawn magnified, and the container shrinks them back: at a magnification of 2
    // its scale is halved. HeadPoint hangs below it too, so its position is in the magnified
    // measure.
    container.scale /= SpriteSheet::MAGNIFICATION;
    figure.renderPlane = &container.Add<SheetPlane>(*figure.sheets[0]);
    figure.renderPlane->reach = SHEET_REACH;
    figure.HeadPoint = &container.AddChild("HeadPoint");
    return true;
}

}  // namespace tarnholt
