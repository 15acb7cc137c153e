/*
 * Turns a figure document into a Rig, section by section. Bones come first, since they make the
 * rest pose and the indices that poses, clips and points look up by name. Poses and clips are
 * stored complete, with a state for each bone and their starting poses worked in. Sprite names are
 * gathered along the way, and the states hold indices into that list.
 */
#include <algorithm>
#include <numeric>

#include "engine/animation/rig.h"

namespace tarnholt {
namespace {

constexpr int MAX_POSE_DEPTH = 16;

float ReadNumber(const Json& node, std::string_view key, float fallback) {
    return node.Has(key) ? node[key].RequireFloat() : fallback;
}

Vec2 ReadPair(const Json& node, std::string_view key, Vec2 fallback) {
    if (!node.Has(key)) return fallback;
    const auto& pair = node[key].RequireItems(2);
    return {pair[0].RequireFloat(), pair[1].RequireFloat()};
}

Color ReadTint(const Json& bone) {
    if (!bone.Has("tint")) return WHITE;
    const auto tint = Color::Parse(bone["tint"].RequireString());
    if (!tint) bone["tint"].Fail("expected a colour");
    return *tint;
}

RigClip::Easing ReadEasing(const Json& key) {
    using enum RigClip::Easing;
    constexpr std::pair<std::string_view, RigClip::Easing> NAMES[] = {
        {"linear", LINEAR}, {"smooth", SMOOTH}, {"in", IN}, {"out", OUT}, {"step", STEP}};
    if (!key.Has("ease")) return LINEAR;
    for (const auto& [name, easing] : NAMES) {
        if (key["ease"].RequireString() == name) return easing;
    }
    key["ease"].Fail("unknown ease");
}

class RigReader {
public:
    RigReader(Rig& rig, const Json& document) : _rig(rig), _document(document) {}

    void Read() {
        _rig.scale = ReadNumber(_document, "scale", 1);
        for (const auto& [name, bone] : _document["bones"].Members()) _ReadBone(name, bone);
        for (const auto& [name, pose] : _document["poses"].Members()) _rig.poses[name] = _ReadPose(pose);
        for (const auto& [name, clip] : _document["clips"].Members()) _rig.clips.push_back(_ReadClip(name, clip));
        for (const auto& [name, bone] : _document["points"].Members()) {
            _rig.points[name] = _BoneIndex(bone.RequireString(), bone);
        }

        _rig.drawOrder.resize(_rig.bones.size());
        std::iota(_rig.drawOrder.begin(), _rig.drawOrder.end(), 0);
        // Being stable, the sort keeps bones of equal order as they were read: orders 2, 0, 0 give
        // the drawing order 1, 2, 0.
        std::ranges::stable_sort(_rig.drawOrder, {}, [this](int bone) { return _rig.bones[bone].order; });
    }

private:
    // While bones are being read this finds only earlier ones, so a bone can't name itself or a
    // later one as its parent, which Rig::Place relies on.
    int _BoneIndex(const std::string& name, const Json& place) const {
        const auto found = std::ranges::find(_rig.bones, name, &Bone::name);
        if (found == _rig.bones.end()) place.Fail("no bone \"" + name + "\" is declared before this");
        return static_cast<int>(found - _rig.bones.begin());
    }

    // Without the key the fallback stays, while an empty name gives NO_SPRITE, so a pose can hide
    // what the rest pose shows.
    int _ReadSprite(const Json& node, int fallback) {
        if (!node.Has("sprite")) return fallback;
        const std::string& name = node["sprite"].RequireString();
        if (name.empty()) return NO_SPRITE;
        const size_t index = std::ranges::find(_rig.sprites, name) - _rig.sprites.begin();
        if (index == _rig.sprites.size()) _rig.sprites.push_back(name);
        return static_cast<int>(index);
    }

    void _ReadBone(const std::string& name, const Json& node) {
        const int parent = node.Has("parent") ? _BoneIndex(node["parent"].RequireString(), node["parent"]) : NO_BONE;
        _rig.bones.push_back({name, parent, ToInt(ReadNumber(node, "order", 0)), ReadTint(node)});
        _rig.rest.push_back({ReadPair(node, "at", {}), ReadNumber(node, "angle", 0), ReadPair(node, "scale", {1, 1}),
                             ReadNumber(node, "alpha", 1), _ReadSprite(node, NO_SPRITE)});
    }

    /// A pose is a name, or an object that may start from another pose.
    Pose _ReadPose(const Json& node, int depth = 0) {
        // A named start takes two levels, one for the name and one for its pose, so a pose read at
        // depth 0 can rest on a chain of eight named ones.
        if (depth > MAX_POSE_DEPTH) node.Fail("poses start from each other in a circle");
        if (node.IsString()) {
            // Looked up in the document, not in _rig.poses, so a pose may start from one that is
            // declared later.
            const Json* named = _document["poses"].Find(node.RequireString());
            if (!named) node.Fail("no pose \"" + node.RequireString() + "\"");
            return _ReadPose(*named, depth + 1);
        }

        Pose pose = node.Has("from") ? _ReadPose(node["from"], depth + 1) : _rig.rest;
        for (const auto& [name, change] : node.RequireMembers()) {
            if (name == "from") continue;
            const int bone = _BoneIndex(name, change);
            _Apply(change, _rig.rest[bone], pose[bone]);
        }
        return pose;
    }

    // Angle, move and scale count from the rest pose, not from the pose that this one starts from.
    // With a rest angle of 10, a start that says 30 gives 40, and a change of 5 on top gives 15,
    // not 45. Alpha and sprite are plain values, and whatever the change leaves out stays as the
    // start had it.
    void _Apply(const Json& change, const BoneState& rest, BoneState& state) {
        if (!change.IsObject()) {
            state.angle = rest.angle + change.RequireFloat();
            return;
        }
        if (change.Has("angle")) state.angle = rest.angle + change["angle"].RequireFloat();
        if (change.Has("move")) state.position = rest.position + ReadPair(change, "move", {});
        if (change.Has("scale")) state.scale = rest.scale * ReadPair(change, "scale", {});
        state.alpha = ReadNumber(change, "alpha", state.alpha);
        state.sprite = _ReadSprite(change, state.sprite);
    }

    RigClip _ReadClip(const std::string& name, const Json& node) {
        RigClip clip{name, ReadNumber(node, "duration", 1), node["loop"].AsBool()};
        if (!(clip.duration > 0)) node["duration"].Fail("expected a duration above 0");

        for (const Json& key : node["keys"].Items()) {
            const float at = key.Require("at").RequireFloat();
            const float earliest = clip.keys.empty() ? 0 : clip.keys.back().at;
            // Equal times pass, and make the clip jump from one pose to the other at that moment.
            if (at < earliest || at > 1) key["at"].Fail("keys must rise from 0 to 1");
            clip.keys.push_back({at, _ReadPose(key.Require("pose")), ReadEasing(key)});
        }
        // Sample reads the first and last key unchecked, so there must be one; a clip can then
        // also consist of spin alone.
        if (clip.keys.empty()) clip.keys.push_back({0, _rig.rest});

        clip.spin.resize(_rig.bones.size());
        for (const auto& [bone, turn] : node["spin"].Members()) clip.spin[_BoneIndex(bone, turn)] = turn.RequireFloat();
        return clip;
    }

    Rig& _rig;
    const Json& _document;
};

}  // namespace

Rig ReadRig(std::string name, const Json& document) {
    Rig rig{std::move(name)};
    RigReader(rig, document).Read();
    rig.properties = document;
    // The other keys stay, the scale among them.
    for (const char* key : {"bones", "poses", "clips", "points"}) rig.properties.Remove(key);
    return rig;
}

}  // namespace tarnholt
