#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/particle_emitter.h"

namespace tarnholt {

/// What a file of assets/effects/ describes.
struct EffectData {
    /// Particles that are sorted as one among the other things of the battlefield.
    struct Group {
        std::shared_ptr<const ParticleSet> particles;
        int sortingOrder = 0;
        float z = 0;
    };

    static EffectData Read(const Json& document);

    /// Gives the object the effect's emitters, and returns the foremost.
    ParticleEmitter& AddTo(GameObject& object) const;

    std::vector<Group> groups;
    /// Until the last particle dies.
    float duration = 0;
};

/// Reads each effect on first use, and keeps it as long as the engine runs.
class EffectLibrary : public Component {
public:
    /// Null when there is none. A malformed file is a ContentError.
    static const EffectData* Find(std::string_view name);
    /// A missing effect is a ContentError too.
    static const EffectData& Get(std::string_view name);
    static std::vector<std::string> Names();

private:
    static inline Handle<EffectLibrary> _instance;

    std::map<std::string, EffectData, std::less<>> _effects;
};

}  // namespace tarnholt
