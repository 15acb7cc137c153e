/*
 * Computes and draws particles afresh for each frame from a seed, the particle's number and its
 * age. Draw sets up a View and hands each style its own seed; _DrawStyle finds which numbers can
 * be alive, and Place turns each into a transform for Show. Random values must be drawn in the
 * same order each time, or a particle would jump between frames. Start values are kept as a
 * history, because a particle goes by those in force at its birth. Still styles keep their placing
 * in _placed, which Play and _KeepPlaces invalidate.
 */
#include "engine/animation/particle_emitter.h"

#include <bit>
#include <limits>

#include "engine/render/painter.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_renderer.h"

namespace tarnholt {
namespace {

constexpr float SPRITE_UNITS = SpriteRenderer::SCENERY_UNITS;
/// Radians a second.
constexpr FloatRange SWAY_RATE{1.5f, 3.5f};

struct Particle {
    float age;
    float life;
    float speed;
};

/// Seen from an upright emitter, y up.
struct Pose {
    Vec2 position;
    Vec2 velocity;
    bool landed;
};

// Adds up the largest share of each part of the motion, as if all of them pulled the same way.
float Reach(const ParticleStyle& style) {
    const float life = style.life.max;
    float spriteReach = 0;
    for (const Sprite* sprite : style.sprites) spriteReach = std::max(spriteReach, Length(sprite->Bounds().Size()));
    // Drag limits the flight to speed / drag however long the life: a speed of 4 with a drag of 2
    // gets no farther than 2, where 3 seconds without drag would give 12.
    const float flight = style.speed.Largest() * (style.drag > 0 ? std::min(life, 1 / style.drag) : life);
    return Length(style.at) + Length(style.area) + flight + Length(style.wind) * life + style.sway +
           std::abs(style.gravity) * life * life / 2 +
           spriteReach / SPRITE_UNITS * style.size.max * style.grow.Peak() * std::max(1.f, style.stretch.Peak());
}

// The draws from `random` depend on the style alone, not on the age, so the generator leaves here
// in the same state each frame and the draws made in Place stay the same too.
Pose PoseOf(const ParticleStyle& style, const Particle& particle, const Affine& aim, Random& random) {
    const float age = particle.age;
    const Vec2 start = style.at + Vec2{style.area.x * random.Float(-1, 1), style.area.y * random.Float(-1, 1)};
    const Vec2 launch = DirectionOf(style.angle.Draw(random)) * particle.speed;
    const float kept = style.drag > 0 ? std::exp(-style.drag * age) : 1;
    // The seconds of flight at full speed that cover the same distance. With a drag of 2 at age 1,
    // about 0.14 of the speed is left and about 0.43 seconds' worth is covered. Without drag it is
    // the age, which also avoids dividing by 0.
    const float coasted = style.drag > 0 ? (1 - kept) / style.drag : age;

    Pose pose{aim.Apply(start + launch * coasted) + style.wind * age, aim.Apply(launch * kept) + style.wind, false};
    pose.position.y -= style.gravity * age * age / 2;
    pose.velocity.y -= style.gravity * age;
    // Sway shifts the position but not the velocity, so an aligned particle does not wobble with
    // it.
    if (style.sway > 0) {
        const float rate = SWAY_RATE.Draw(random);
        const float phase = random.Float(0, 2 * PI) + age * rate;
        pose.position += Vec2{std::sin(phase), std::cos(phase * 0.7f)} * style.sway;
    }
    const float floor = style.floor.Draw(random);
    // Only a falling particle lands, so one born below the floor can still rise. Landing fixes the
    // height alone; sideways motion goes on.
    pose.landed = pose.position.y < floor && pose.velocity.y < 0;
    if (pose.landed) pose.position.y = floor;
    return pose;
}

// One particle without a loop means that number 0 is the only one, so a single kept placing per
// style is enough. Drag is not asked about, having no speed to slow.
bool IsStill(const ParticleStyle& style) {
    return style.count == 1 && !style.loops && style.speed.Largest() == 0 && style.gravity == 0 &&
           style.wind == Vec2{} && style.sway == 0 && style.spin.Largest() == 0;
}

/// The same numbers to the bit, as a cached placing must be drawn for: -0 and 0 can place a corner differently.
bool SameBits(float a, float b) { return std::bit_cast<uint32_t>(a) == std::bit_cast<uint32_t>(b); }
bool SameBits(const std::array<Vec2, 2>& a, const std::array<Vec2, 2>& b) {
    return SameBits(a[0].x, b[0].x) && SameBits(a[0].y, b[0].y) && SameBits(a[1].x, b[1].x) && SameBits(a[1].y, b[1].y);
}

}  // namespace

ParticleSet::ParticleSet(std::vector<ParticleStyle> particleStyles) : styles(std::move(particleStyles)) {
    for (const ParticleStyle& style : styles) {
        reach = std::max(reach, Reach(style));
        // A delay of 0.5, a span of 2 and a life of up to 1.5 end at 4. Once a loop has made the
        // duration infinite, later styles cannot lower it.
        const float end = style.delay + style.span + style.life.max;
        duration = style.loops ? std::numeric_limits<float>::infinity() : std::max(duration, end);
        still.push_back(IsStill(style));
    }
}

/// What all the particles of one drawing share. The emitter's turn is kept apart from its place and scale, so that
/// gravity and wind can ignore it.
struct ParticleEmitter::View {
    Painter& painter;
    // Scale and place on the screen, with y flipped and no turn.
    Affine upright;
    // Turn and mirroring only. Having no origin, it can be applied to velocities as well as to
    // points.
    Affine aim;
    Color color;
    double age;

    /// What the particles of one style share in one drawing.
    struct StyleDrawing {
        const ParticleStyle& style;
        /// One picture, made for the largest size, serves a particle's whole life.
        float sharpness;
        const Sprite* resolved = nullptr;
        TextureRegion region;
    };

    StyleDrawing ForStyle(const ParticleStyle& style) const {
        // `upright.x.x` is the emitter's scale on the screen.
        return {style, upright.x.x * style.size.max * style.grow.Peak() / SPRITE_UNITS};
    }

    /// Where a particle is on the screen, given its life's curves of size at its age.
    Placed Place(const ParticleStyle& style, const Particle& particle, float grow, float stretch,
                 Random& random) const {
        const Pose pose = PoseOf(style, particle, aim, random);
        const float size = style.size.Draw(random) * grow / SPRITE_UNITS;
        const float side = style.mirrors && random.Value() < 0.5f ? -1 : 1;
        // Drawn even for a landed particle, whose turn ignores it; drawing it only in flight would
        // change the turn and sprite picked after it at the moment of landing.
        const float spun = style.spin.Draw(random) * particle.age;
        const float turn = style.turn.Draw(random) + (pose.landed ? 0 : spun);
        const Sprite& sprite = *random.Pick(style.sprites);

        // The velocity already includes the aim, so an aligned particle takes its angle from that
        // instead of being turned twice.
        Affine place = style.aligned ? Affine::Compose({}, AngleOf(pose.velocity), {1, 1}) : aim;
        place.origin = pose.position;
        // As upright * place * shape, which adds upright's origin in its last sum.
        const Affine shape = Affine::Compose({}, turn, {size * side * stretch, -size});
        // Leaves out the emitter's place, so that the result can be kept while the emitter moves.
        // The negative height in `shape` cancels the y flip of `upright`, which keeps the picture
        // the right way up.
        const Affine turned{upright.ApplyToVector(place.x), upright.ApplyToVector(place.y), {}};
        return {true,
                particle.life,
                grow,
                stretch,
                &sprite,
                turned.ApplyToVector(shape.x),
                turned.ApplyToVector(shape.y),
                turned.ApplyToVector(shape.origin),
                upright.ApplyToVector(place.origin)};
    }

    // Takes only colour and alpha from the progress, so a kept placing can be shown at a later age
    // as long as its grow and stretch still hold.
    void Show(StyleDrawing& drawing, const Placed& placed, float progress) const {
        const Sprite& sprite = *placed.sprite;
        const Affine toScreen = placed.ToScreen(upright.origin);
        if (!painter.IsVisible(toScreen.Apply(sprite.Bounds()))) return;
        const ParticleStyle& style = drawing.style;
        // Particles of a style mostly share their picture, and the cache finds it the same each time in a frame.
        if (drawing.resolved != &sprite) {
            drawing.region = painter.Resolve(sprite, drawing.sharpness);
            drawing.resolved = &sprite;
        }
        const Color tint = (style.color.At(progress) * color).Faded(style.alpha.At(progress));
        painter.DrawVisibleRegion(drawing.region, sprite.Bounds(), toScreen, {tint, style.glow});
    }
};

ParticleEmitter::ParticleEmitter(std::shared_ptr<const ParticleSet> particles) : _particles(std::move(particles)) {
    reach = _particles->reach;
}

void ParticleEmitter::Play() {
    _startTime = Time::Now();
    _seed = Random::Cosmetic().Next();
    for (Placed& placed : _placed) placed.known = false;
    if (_startValues.empty()) return;
    // Keeps only the newest start values and makes them hold from age 0, as the emitter's age
    // starts over; with their old `since` the first new particles would miss them.
    _startValues.erase(_startValues.begin(), _startValues.end() - 1);
    _startValues.front().since = 0;
}

void ParticleEmitter::SetStartSpeed(float speed) { _ChangeStartValues().speed = speed; }

void ParticleEmitter::SetStartLifetime(float seconds) { _ChangeStartValues().lifetime = seconds; }

ParticleEmitter::StartValues& ParticleEmitter::_ChangeStartValues() {
    // Start values can carry particles past the bounds that their styles give.
    reach = std::numeric_limits<float>::infinity();
    const double age = Time::Now() - _startTime;
    // Changes made at the same age share an entry: setting speed and lifetime at age 2 adds one,
    // not two. A new entry copies the values in force, so changing one keeps the other, and the
    // list stays sorted by `since`.
    if (_startValues.empty() || _startValues.back().since < age) {
        _startValues.push_back(_StartValuesAt(age));
        _startValues.back().since = age;
    }
    return _startValues.back();
}

ParticleEmitter::StartValues ParticleEmitter::_StartValuesAt(double birth) const {
    StartValues found;
    for (const StartValues& values : _startValues) {
        // The last match wins, which relies on that order. With entries from 0 and 3, a birth at 2
        // takes the first and a birth at 3 the second. A birth before them all finds none, and the
        // style's own values apply.
        if (values.since <= birth) found = values;
    }
    return found;
}

void ParticleEmitter::Draw(Painter& painter, const DrawState& state) {
    const Affine& toScreen = state.toScreen;
    const float scale = Length(toScreen.x);
    const double age = Time::Now() - _startTime;
    // A scale of 0 shows nothing and would be divided by below.
    if (scale == 0) return;

    const Vec2 forward = Vec2{toScreen.x.x, -toScreen.x.y} / scale;
    // For an emitter facing left, forward is (-1, 0) and its perpendicular (0, -1); the change of
    // sign makes up (0, 1) again.
    const Vec2 up = Vec2{-forward.y, forward.x} * (forward.x < 0 ? -1.f : 1.f);
    const View view{
        painter, {{scale, 0}, {0, -scale}, toScreen.origin}, {forward, up, {}}, color.Faded(state.alpha), age};
    _KeepPlaces(toScreen);
    Random seeds(_seed);
    // Each style takes one seed, drawn or not, so a style that is over does not change the
    // particles of those after it.
    for (size_t index = 0; index < _particles->styles.size(); ++index) _DrawStyle(view, index, seeds.Next());
}

void ParticleEmitter::_KeepPlaces(const Affine& toScreen) {
    const std::array axes{toScreen.x, toScreen.y};
    // The emitter's place is not compared, since a kept placing does not contain it.
    if (SameBits(axes, _placedFor)) return;
    _placedFor = axes;
    for (Placed& placed : _placed) placed.known = false;
}

void ParticleEmitter::_DrawStyle(const View& view, size_t index, uint64_t seed) {
    const ParticleStyle& style = _particles->styles[index];
    float longestLife = style.life.max;
    for (const StartValues& values : _startValues) longestLife = std::max(longestLife, values.lifetime.value_or(0));
    // The style's own clock. A prewarmed style starts one longest life in, as if it had been
    // running already.
    const double age = view.age - style.delay + (style.prewarmed ? style.life.max : 0);
    if (age < 0 || (!style.loops && age >= style.span + longestLife)) return;

    const double interval = static_cast<double>(style.span) / style.count;
    // Skips the numbers that must be dead by now. With a span of 2, a count of 4 and lives of up
    // to 1, births are 0.5 apart; at age 3 a looping style tries numbers 4 to 6. A span of 0 bears
    // all of them at once.
    const int first = interval > 0 ? std::max(0, ToInt((age - longestLife) / interval)) : 0;
    const int born = interval > 0 ? ToInt(age / interval + 1) : style.count;
    const int end = style.loops ? born : std::min(born, style.count);
    // Start values would make a still particle move, or live otherwise than its style says.
    Placed* kept = nullptr;
    if (_particles->still[index] && _startValues.empty()) {
        // Sized before the pointer is taken, as growing the vector would leave it dangling.
        _placed.resize(_particles->styles.size());
        kept = &_placed[index];
    }
    View::StyleDrawing drawing = view.ForStyle(style);
    for (int number = first; number < end; ++number) {
        const double lived = age - number * interval;
        if (kept && kept->known) {
            const auto particleAge = static_cast<float>(lived);
            if (!(kept->life > 0 && particleAge < kept->life)) continue;
            const float progress = particleAge / kept->life;
            const float grow = style.grow.At(progress);
            const float stretch = style.stretch.At(progress);
            // The kept size holds only for the same grow and stretch. If either curve has moved,
            // the particle is placed anew below and kept again.
            if (SameBits(grow, kept->grow) && SameBits(stretch, kept->stretch)) {
                view.Show(drawing, *kept, progress);
                continue;
            }
        }
        // Each particle has its own stream, seeded by its number, so its draws do not depend on
        // which others are alive.
        Random random(Random(seed + static_cast<uint64_t>(number)).Next());
        // The birth in the emitter's age. It is negative for a prewarmed particle born before the
        // start, which therefore keeps its style's own values.
        const StartValues start = _StartValuesAt(view.age - lived);
        // `value_or` evaluates its argument either way, so the style's draw is used up even when a
        // start value replaces it, and later draws do not shift.
        const Particle particle{static_cast<float>(lived), start.lifetime.value_or(style.life.Draw(random)),
                                start.speed.value_or(style.speed.Draw(random))};
        // A life of 0 ends here, before the division; this is how a start lifetime of 0 stops new
        // particles.
        if (!(particle.life > 0 && particle.age < particle.life)) continue;
        const float progress = particle.age / particle.life;
        const Placed placed = view.Place(style, particle, style.grow.At(progress), style.stretch.At(progress), random);
        view.Show(drawing, placed, progress);
        if (kept) *kept = placed;
    }
}

}  // namespace tarnholt
