#include "battle/figures/figure_armature.h"

#include "engine/animation/rig_library.h"

namespace tarnholt {

Armature& AddFigureArmature(GameObject& object, std::string_view figure, bool enemy) {
    const Rig& rig = RigLibrary::instance->Get(figure);
    auto& armature = object.Add<Armature>(rig, ARMIES[enemy]);
    armature.SetBoneVisible(rig.FindPoint(FigurePoint::MASK), false);
    return armature;
}

std::vector<std::string> PreviewClips(const Rig& rig) {
    std::vector<std::string> clips;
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
