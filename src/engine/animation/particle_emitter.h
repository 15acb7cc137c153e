#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/animation/particle_style.h"
#include "engine/render/renderer.h"

namespace tarnholt {

/// Styles of particles that play together, drawn in order. Many emitters share one.
struct ParticleSet {
    explicit ParticleSet(std::vector<ParticleStyle> particleStyles);

    std::vector<ParticleStyle> styles;
    /// No particle is seen farther than this from the emitter.
    float reach = 0;
    /// When the last particle dies; infinite when a style loops.
    float duration = 0;
};

/// Draws particles, which move with its object. It plays from the start each time it is enabled.
///
/// Nothing is simulated: where a particle is follows from a seed, its number and its age. So an emitter costs nothing
/// in a frame that is not drawn, and next to nothing off screen. An emitter turned to face left is mirrored
/// rather than upside down.
class ParticleEmitter : public Renderer {
public:
    explicit ParticleEmitter(std::shared_ptr<const ParticleSet> particles);

    /// Starts again, with new particles.
    void Play();
    /// These take the place of every style's own value for the particles born from now on. A lifetime of 0 lets the
    /// living ones finish and adds no more.
    void SetStartSpeed(float speed);
    void SetStartLifetime(float seconds);

    void Draw(Painter& painter, const DrawState& state) override;

private:
    struct StartValues {
        /// The emitter's age from which they hold.
        double since = 0;
        std::optional<float> speed;
        std::optional<float> lifetime;
    };
    struct View;

    void OnEnable() override { Play(); }
    StartValues& _ChangeStartValues();
    StartValues _StartValuesAt(double birth) const;
    void _DrawStyle(const View& view, const ParticleStyle& style, uint64_t seed) const;

    std::shared_ptr<const ParticleSet> _particles;
    std::vector<StartValues> _startValues;
    double _startTime = 0;
    uint64_t _seed = 0;
};

}  // namespace tarnholt
