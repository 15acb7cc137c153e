/*
 * Places the bones of a figure and draws or measures their sprites. Draw and LocalBounds both fill
 * the shared _placed through _PlaceBones before reading it, so neither depends on what the other
 * left there.
 */
#include <optional>

#include "engine/animation/armature.h"
#include "engine/animation/rig_library.h"
#include "engine/render/painter.h"
#include "engine/render/sprite.h"

namespace tarnholt {

void Armature::Draw(Painter& painter, const DrawState& state) {
    const RigLook& look = _Look();
    const Affine artToScreen = state.toScreen * _ArtToLocal();
    // A square of the look's reach around the ground point is tested first, which spares an unseen
    // figure the sampling of its bones.
    if (!painter.IsVisible(artToScreen.Apply(Rect{}.Grown({look.reach, look.reach})))) return;

    _PlaceBones(_Now());
    const Color figureColor = color.Faded(state.alpha);
    for (const int index : _rig.drawOrder) {
        const PlacedBone& bone = _placed[index];
        if (!bone.Shows()) continue;
        const Color boneColor = figureColor * _adjustments[index].tint.Faded(bone.alpha);
        painter.DrawSprite(*look.sprites[bone.sprite], artToScreen * bone.transform, {boneColor});
    }
}

Rect Armature::LocalBounds(std::string_view clipName) {
    const RigClip* clip = _rig.FindClip(clipName);
    _PlaceBones(clip ? Moment{clip->Sample(0)} : _Now());
    // Optional, so that the first piece is taken as it is; joining it to an empty rectangle could
    // drag the origin into the bounds. With nothing showing, the result is an empty rectangle.
    std::optional<Rect> bounds;
    for (const PlacedBone& bone : _placed) {
        if (!bone.Shows()) continue;
        const Rect piece = (_ArtToLocal() * bone.transform).Apply(_Look().sprites[bone.sprite]->Bounds());
        bounds = bounds ? bounds->Union(piece) : piece;
    }
    return bounds.value_or(Rect{});
}

const RigLook& Armature::_Look() {
    if (!_look) _look = &RigLibrary::instance->GetLook(_rig, _lookName);
    return *_look;
}

void Armature::_PlaceBones(const Moment& moment) {
    _placed.resize(_rig.bones.size());
    for (int bone = 0; bone < std::ssize(_placed); ++bone) {
        const int parent = _rig.bones[bone].parent;
        // Reads the parent's entry from this same pass, so a rig must list parents before their
        // children.
        _placed[bone] = (parent == NO_BONE ? PlacedBone{} : _placed[parent]).Carrying(_State(moment, bone));
    }
}

}  // namespace tarnholt
