/*
 * Puts together the parts of a figure that its rig describes: the armature in the look of its
 * army, the ground shadow, and the list of clips to preview.
 */
#include "battle/figures/figure_armature.h"

#include "engine/animation/rig_library.h"

namespace tarnholt {
namespace {

/// The half axes of the ellipse in the shadow's sprite.
constexpr Vec2 SHADOW_ART_SIZE{64, 14};

}  // namespace

Armature& AddFigureArmature(GameObject& object, std::string_view figure, bool enemy) {
    const Rig& rig = RigLibrary::instance->Get(figure);
    // The bool serves as the index: false picks "player" and true picks "enemy", so the order of
    // ARMIES matters.
    auto& armature = object.Add<Armature>(rig, ARMIES[enemy]);
    armature.SetBoneVisible(rig.FindPoint(FigurePoint::MASK), false);
    return armature;
}

SpriteRenderer* AddFigureShadow(GameObject& parent, const Rig& rig, float unitsPerWorld) {
    if (!rig.properties.Has("shadow")) return nullptr;
    const auto& axes = rig.properties["shadow"].RequireItems(2);
    GameObject& shadow = parent.AddChild("Shadow");
    // The rig gives the half axes wanted. At a rig scale of 1, axes of 32 and 7 scale the art by
    // 0.5 both ways.
    shadow.scale = Vec2{axes[0].RequireFloat(), axes[1].RequireFloat()} * rig.scale / SHADOW_ART_SIZE;
    return &shadow.Add<SpriteRenderer>("infantry/ground_shadow", unitsPerWorld);
}

std::vector<std::string> PreviewClips(const Rig& rig) {
    std::vector<std::string> clips;
    // A list in the rig replaces the defaults entirely, even when it is empty, and its names are
    // not checked against the clips.
    if (const Json* listed = rig.properties.Find("previews")) {
        for (const Json& clip : listed->RequireItems()) clips.push_back(clip.RequireString());
        return clips;
    }
    for (const char* clip : {"Idle", "Attack", "Run"}) {
        if (rig.FindClip(clip)) clips.emplace_back(clip);
    }
    return clips;
}

}  // namespace tarnholt
