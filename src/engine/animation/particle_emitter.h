#pragma once

#include <array>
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
    /// By style: it has one particle, which neither moves nor turns once born, so that only its life's curves change
    /// it from frame to frame.
    std::vector<bool> still;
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
    bool DrawsOnAnyThread() const override { return true; }

private:
    struct StartValues {
        /// The emitter's age from which they hold.
        double since = 0;
        std::optional<float> speed;
        std::optional<float> lifetime;
    };
    struct View;
    /// Where a particle lies on the screen, but for the emitter's place there, which is added last: the particle
    /// of a still style keeps it while the emitter only moves, and what its life and size then were.
    struct Placed {
        bool known = false;
        float life = 0;
        float grow = 0;
        float stretch = 0;
        const Sprite* sprite = nullptr;
        /// The axes of its transform to the screen.
        Vec2 x{};
        Vec2 y{};
        /// Its origin is `lead + (offset + emitter's place)`, summed in that order.
        Vec2 lead{};
        Vec2 offset{};

        Affine ToScreen(Vec2 place) const { return {x, y, lead + (offset + place)}; }
    };

    void OnEnable() override { Play(); }
    StartValues& _ChangeStartValues();
    StartValues _StartValuesAt(double birth) const;
    void _DrawStyle(const View& view, size_t index, uint64_t seed);
    /// Forgets the places of the still particles unless the emitter is drawn turned and scaled as it was last time.
    void _KeepPlaces(const Affine& toScreen);

    std::shared_ptr<const ParticleSet> _particles;
    std::vector<StartValues> _startValues;
    /// By style, for the still ones; the axes of the emitter's transform for which they hold.
    std::vector<Placed> _placed;
    std::array<Vec2, 2> _placedFor{};
    double _startTime = 0;
    uint64_t _seed = 0;
};

}  // namespace tarnholt
