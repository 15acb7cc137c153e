/*
 * Turns effect files into particle groups and caches them by name. Find reads a file on first
 * request through EffectData::Read, and AddTo later puts one emitter per group on an object,
 * sharing the particle sets instead of copying them.
 */
#include "battle/effects/effect_library.h"

#include <fmt/core.h>

#include "battle/draw_order.h"
#include "engine/base/content_error.h"
#include "engine/engine.h"
#include "engine/platform/assets.h"

namespace tarnholt {
namespace {

struct GroupKind {
    std::string_view key;
    int sortingOrder;
    float z;
};

// Listed from back to front. Read appends groups in this order whatever the order in the file,
// which is why the last emitter in AddTo is the foremost.
constexpr GroupKind GROUP_KINDS[] = {
    {"ground", DrawOrder::GROUND_MARKS, 0},
    {"among", DrawOrder::FIELD, DrawOrder::DepthAt(0)},
    {"over", DrawOrder::EFFECTS, 0},
};

std::string PathOf(std::string_view name) { return fmt::format("effects/{}.json", name); }

}  // namespace

EffectData EffectData::Read(const Json& document) {
    EffectData effect;
    for (const GroupKind& kind : GROUP_KINDS) {
        if (!document.Has(kind.key)) continue;
        std::vector<ParticleStyle> styles;
        for (const Json& style : document[kind.key].RequireItems()) styles.push_back(ParticleStyle::Read(style));
        auto particles = std::make_shared<const ParticleSet>(std::move(styles));
        // The longest group decides: groups of 0.8 and 1.5 seconds give 1.5.
        effect.duration = std::max(effect.duration, particles->duration);
        effect.groups.push_back({std::move(particles), kind.sortingOrder, kind.z});
    }
    // Guarantees at least one group, on which AddTo relies when it dereferences its last emitter.
    if (effect.groups.empty()) document.Fail("expected \"ground\", \"among\" or \"over\"");
    return effect;
}

ParticleEmitter& EffectData::AddTo(GameObject& object) const {
    ParticleEmitter* emitter = nullptr;
    for (const Group& group : groups) {
        // A group with a depth gets a child of its own, as moving the object itself would shift
        // the other groups too.
        GameObject& holder = group.z == 0 ? object : object.AddChild("Depth");
        holder.position.z += group.z;
        emitter = &holder.Add<ParticleEmitter>(group.particles);
        emitter->sortingOrder = group.sortingOrder;
    }
    return *emitter;
}

const EffectData* EffectLibrary::Find(std::string_view name) {
    if (!_instance) _instance = &Engine::instance->Root().Add<EffectLibrary>();
    auto& effects = _instance->_effects;
    if (const auto known = effects.find(name); known != effects.end()) return &known->second;

    const std::string path = PathOf(name);
    if (!Assets::instance->Exists(path)) return nullptr;
    // Map entries stay where they are when others are added, so pointers handed out earlier remain
    // valid.
    return &effects.emplace(name, EffectData::Read(Assets::instance->ReadJson(path))).first->second;
}

const EffectData& EffectLibrary::Get(std::string_view name) {
    const EffectData* effect = Find(name);
    if (!effect) throw ContentError(PathOf(name) + ": there is no such effect");
    return *effect;
}

std::vector<std::string> EffectLibrary::Names() { return Assets::instance->List("effects", ".json"); }

}  // namespace tarnholt
