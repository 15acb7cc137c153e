/*
 * Turns a moment of a clip into placed bones. Sample finds the two keys around a progress and
 * eases the share between them, State mixes one bone from those keys and adds its spin, and Place
 * carries a whole pose from parents to children. A sample points into its clip, so the clip must
 * outlive it.
 */
#include "engine/animation/rig.h"

#include <algorithm>

namespace tarnholt {
namespace {

float Eased(RigClip::Easing easing, float t) {
    switch (easing) {
        case RigClip::Easing::SMOOTH: return t * t * (3 - 2 * t);
        case RigClip::Easing::IN: return t * t;
        case RigClip::Easing::OUT: return t * (2 - t);
        // Holds the earlier key's pose right up to the next key.
        case RigClip::Easing::STEP: return 0;
        default: return t;
    }
}

}  // namespace

BoneState BoneState::Towards(const BoneState& to, float share) const {
    return {Lerp(position, to.position, share), Lerp(angle, to.angle, share), Lerp(scale, to.scale, share),
            Lerp(alpha, to.alpha, share), sprite};
}

BoneState ClipSample::State(int bone) const {
    BoneState state = (*from)[bone].Towards((*to)[bone], share);
    if (clip) state.angle += clip->spin[bone] * progress;
    return state;
}

ClipSample RigClip::Sample(float progress) const {
    // The first key strictly after progress, so where keys share a time the last of them is the
    // start.
    const auto next = std::ranges::upper_bound(keys, progress, {}, &Key::at);
    const bool beforeFirst = next == keys.begin();
    const bool afterLast = next == keys.end();
    if (!loop && (beforeFirst || afterLast)) {
        const Pose& held = beforeFirst ? keys.front().pose : keys.back().pose;
        return {this, &held, &held, 0, progress};
    }

    const Key& from = beforeFirst ? keys.back() : *std::prev(next);
    const Key& to = afterLast ? keys.front() : *next;
    // Across the seam one key is moved by a whole pass: with keys at 0.2 and 0.8, progress 0.1
    // runs from -0.2 to 0.2, a share of 0.75 before easing.
    const float start = beforeFirst ? from.at - 1 : from.at;
    const float end = afterLast ? to.at + 1 : to.at;
    return {this, &from.pose, &to.pose, Eased(to.easing, Clamp01((progress - start) / (end - start))), progress};
}

const RigClip* Rig::FindClip(std::string_view clipName) const {
    const auto found = std::ranges::find(clips, clipName, &RigClip::name);
    return found == clips.end() ? nullptr : &*found;
}

int Rig::FindPoint(std::string_view point) const {
    const auto found = points.find(point);
    return found == points.end() ? NO_BONE : found->second;
}

std::vector<PlacedBone> Rig::Place(const Pose& pose) const {
    std::vector<PlacedBone> placed(bones.size());
    for (size_t i = 0; i < bones.size(); ++i) {
        placed[i] = (bones[i].parent == NO_BONE ? PlacedBone{} : placed[bones[i].parent]).Carrying(pose[i]);
    }
    return placed;
}

}  // namespace tarnholt
