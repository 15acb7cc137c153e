#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/color.h"
#include "engine/base/geometry.h"
#include "engine/storage/json.h"

namespace tarnholt {

constexpr int NO_BONE = -1;
constexpr int NO_SPRITE = -1;

/// One bone at one moment, in its parent's space: art units, y down, degrees clockwise.
struct BoneState {
    Vec2 position{};
    float angle = 0;
    Vec2 scale{1, 1};
    float alpha = 1;
    /// An index into Rig::sprites.
    int sprite = NO_SPRITE;

    Affine ToParent() const { return Affine::Compose(position, angle, scale); }
    /// Part of the way to another state. The sprite stays this one's.
    BoneState Towards(const BoneState& to, float share) const;
};

/// A state for every bone of a rig, in the rig's order.
using Pose = std::vector<BoneState>;

struct Bone {
    std::string name;
    int parent = NO_BONE;
    int order = 0;
    Color tint;
};

/// A bone with all its ancestors applied, in art units from the ground point.
struct PlacedBone {
    Affine transform;
    float alpha = 1;
    int sprite = NO_SPRITE;

    bool Shows() const { return sprite != NO_SPRITE && alpha > 0; }
    PlacedBone Carrying(const BoneState& child) const {
        return {transform * child.ToParent(), alpha * child.alpha, child.sprite};
    }
};

struct RigClip;

/// A point of a clip with its two keys looked up, ready to give any bone's state.
struct ClipSample {
    const RigClip* clip = nullptr;
    const Pose* from = nullptr;
    const Pose* to = nullptr;
    float share = 0;
    float progress = 0;

    BoneState State(int bone) const;
};

/// A named run of key poses.
struct RigClip {
    enum class Easing { LINEAR, SMOOTH, IN, OUT, STEP };
    struct Key {
        /// A share of the duration.
        float at = 0;
        Pose pose;
        /// How the clip moves towards this key.
        Easing easing = Easing::LINEAR;
    };

    std::string name;
    float duration = 1;
    /// Runs on from the last key to the first, and repeats unless told otherwise.
    bool loop = false;
    /// At least one, in rising order.
    std::vector<Key> keys;
    /// For each bone, the degrees that it gains evenly over one pass.
    std::vector<float> spin;

    ClipSample Sample(float progress) const;
};

/// A cut-out figure as its file describes it: bones, poses and clips. It never changes once it is read, and all the
/// armatures that show it share it. docs/figures.md has the format.
struct Rig {
    std::string name;
    float scale = 1;
    /// A parent stands before its children.
    std::vector<Bone> bones;
    /// The bones from back to front.
    std::vector<int> drawOrder;
    /// Names, in which "{army}" stands for the look's name.
    std::vector<std::string> sprites;
    Pose rest;
    std::map<std::string, Pose, std::less<>> poses;
    std::vector<RigClip> clips;
    std::map<std::string, int, std::less<>> points;
    /// The file's other keys, which are the game's business.
    Json properties;

    const RigClip* FindClip(std::string_view clipName) const;
    /// The bone of a named point, or NO_BONE.
    int FindPoint(std::string_view point) const;
    /// Leaves out the rig's own scale.
    std::vector<PlacedBone> Place(const Pose& pose) const;
};

/// Builds a rig from a figure document that extends no other. Throws a ContentError that says what is wrong, and where.
Rig ReadRig(std::string name, const Json& document);

}  // namespace tarnholt
