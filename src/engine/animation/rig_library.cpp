/*
 * Loads figures on demand and keeps them, with their looks, in maps whose entries stay at the same
 * address as more are added. Find merges a document with those that it extends before ReadRig sees
 * it, so the reader needs to know nothing of extension. GetLook then resolves the rig's sprite
 * names for one look and measures how far the figure can reach. Both store a result only once it
 * is complete, so a ContentError leaves no half-made entry behind.
 */
#include "engine/animation/rig_library.h"

#include <fmt/core.h>

#include <algorithm>

#include "engine/base/content_error.h"
#include "engine/platform/assets.h"
#include "engine/render/sprite.h"

namespace tarnholt {
namespace {

constexpr std::string_view LOOK_PLACEHOLDER = "{army}";
constexpr int MAX_EXTENSION_DEPTH = 8;

std::string FileOf(std::string_view name) { return fmt::format("figures/{}.json", name); }

// The farthest that a corner can lie from the sprite's origin: bounds from (-3, -1) to (1, 4) give
// 3 and 4, so 5.
float Radius(const Sprite& sprite) {
    const Rect& bounds = sprite.Bounds();
    return Length(Vec2{std::max(-bounds.min.x, bounds.max.x), std::max(-bounds.min.y, bounds.max.y)});
}

/// Measures every limb stretched out straight, so that it holds between the keys as well.
float Reach(const Rig& rig, const std::vector<const Sprite*>& sprites) {
    std::vector<const Pose*> poses{&rig.rest};
    for (const RigClip& clip : rig.clips) {
        for (const RigClip::Key& key : clip.keys) poses.push_back(&key.pose);
    }

    struct Extent {
        float distance = 0;
        float scale = 1;
    };
    std::vector<Extent> extents(rig.bones.size());
    float reach = 0;
    for (size_t bone = 0; bone < rig.bones.size(); ++bone) {
        float offset = 0, scale = 0, radius = 0;
        // Each maximum is taken on its own, even from different poses, so the result is an upper
        // bound and may exceed what any one pose reaches.
        for (const Pose* pose : poses) {
            const BoneState& state = (*pose)[bone];
            offset = std::max(offset, Length(state.position));
            scale = std::max({scale, std::abs(state.scale.x), std::abs(state.scale.y)});
            if (state.sprite != NO_SPRITE) radius = std::max(radius, Radius(*sprites[state.sprite]));
        }
        const Extent parent = rig.bones[bone].parent == NO_BONE ? Extent{} : extents[rig.bones[bone].parent];
        // The offset is in the parent's space, so the parent's scale applies: a parent at distance
        // 10 with scale 2 puts a child offset by 3 at 16, and a sprite radius of 1 there reaches
        // 18 if the child's scale is 1.
        extents[bone] = {parent.distance + offset * parent.scale, parent.scale * scale};
        reach = std::max(reach, extents[bone].distance + radius * extents[bone].scale);
    }
    return reach;
}

}  // namespace

const Rig* RigLibrary::Find(std::string_view name) {
    if (const auto found = _rigs.find(name); found != _rigs.end()) return &found->second;
    if (!Assets::instance->Exists(FileOf(name))) return nullptr;
    return &_rigs.emplace(name, ReadRig(std::string(name), _ReadDocument(name, 0))).first->second;
}

Json RigLibrary::_ReadDocument(std::string_view name, int depth) {
    Json document = Assets::instance->ReadJson(FileOf(name));
    if (!document.Has("extends")) return document;
    // A circle never gets as far as filling _bases, since an entry is added only after its own
    // bases are read, so the depth is what ends it.
    if (depth > MAX_EXTENSION_DEPTH) document["extends"].Fail("files extend each other in a circle");

    const std::string& baseName = document["extends"].RequireString();
    auto base = _bases.find(baseName);
    if (base == _bases.end()) base = _bases.emplace(baseName, _ReadDocument(baseName, depth + 1)).first;
    // A copy, because the merge changes it and other figures may extend the same base.
    Json extended = base->second;
    ExtendFigureDocument(extended, document);
    return extended;
}

const Rig& RigLibrary::Get(std::string_view name) {
    const Rig* rig = Find(name);
    if (!rig) throw ContentError(FileOf(name) + ": no such figure");
    return *rig;
}

std::vector<std::string> RigLibrary::Names() const {
    std::vector<std::string> names = Assets::instance->List("figures", ".json");
    std::erase_if(names, [](const std::string& name) { return name.starts_with("rigs/"); });
    return names;
}

const RigLook& RigLibrary::GetLook(const Rig& rig, const std::string& look) {
    const std::pair key{&rig, look};
    if (const auto found = _looks.find(key); found != _looks.end()) return found->second;

    RigLook made;
    for (const std::string& pattern : rig.sprites) {
        const std::string name = SpriteNameInLook(pattern, look);
        const Sprite* sprite = SpriteLibrary::instance->Find(name);
        if (!sprite) throw ContentError(fmt::format("{}: no sprite \"{}\"", FileOf(rig.name), name));
        made.sprites.push_back(sprite);
    }
    made.reach = Reach(rig, made.sprites);
    return _looks.emplace(key, std::move(made)).first->second;
}

std::string SpriteNameInLook(std::string name, std::string_view look) {
    const size_t at = name.find(LOOK_PLACEHOLDER);
    if (at != std::string::npos) name.replace(at, LOOK_PLACEHOLDER.size(), look);
    return name;
}

void ExtendFigureDocument(Json& base, const Json& extension) {
    for (const auto& [key, value] : extension.RequireMembers()) {
        Json* old = base.Find(key);
        // Only in a pose does a number meet an object, and there it is short for the bone's angle.
        if (old && old->IsNumber() && value.IsObject()) *old = Json::Object({{"angle", *old}});

        if (value.IsNull()) {
            base.Remove(key);
        } else if (old && old->IsObject() && value.IsObject()) {
            ExtendFigureDocument(*old, value);
        } else if (old && old->IsObject() && value.IsNumber()) {
            // A bare number changes just the angle: 45 laid over an angle of 30 and a move keeps
            // the move.
            old->Set("angle", value);
        } else {
            // Lists land here too, so a clip's keys are replaced as a whole, not joined.
            base.Set(key, value);
        }
    }
}

}  // namespace tarnholt
