#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/rig.h"
#include "engine/render/renderer.h"
#include "engine/render/sprite_renderer.h"

namespace tarnholt {

struct RigLook;

/// Shows a rig with its ground point on the object's origin, in the world or under a canvas, and plays its clips.
///
/// It has no update. The pose follows from the clock whenever somebody asks, so a figure that is not drawn costs
/// nothing, and a bone is in the same place whether or not frames are drawn.
class Armature : public Renderer {
public:
    /// Counts of passes: without end, and as the clip's own "loop" says.
    static constexpr int REPEAT = 0;
    static constexpr int AS_AUTHORED = -1;

    Armature(const Rig& rig, std::string look);

    /// Art units to one local unit.
    float unitsPerWorld = SpriteRenderer::FIGURE_UNITS;
    Clock clock = Clock::GAME;

    const Rig& GetRig() const { return _rig; }
    /// The name that stands for "{army}" in the rig's sprites.
    void SetLook(std::string_view look);

    bool HasClip(std::string_view name) const { return _rig.FindClip(name) != nullptr; }
    /// Starts a clip, blending into it over `fade` seconds; after its passes it holds the last pose. A repeating clip
    /// that is asked to repeat carries on. An unknown name changes nothing.
    void Play(std::string_view name, int playTimes = AS_AUTHORED, float fade = 0);
    /// Stands still at a share of a clip.
    void PoseAt(std::string_view name, float progress);
    /// Returns to the rest pose.
    void Stop();
    /// Empty while nothing plays.
    std::string_view ClipName() const;

    /// These three ignore NO_BONE. Hiding a bone hides its children; a turn adds degrees to whatever is playing.
    void SetBoneVisible(int bone, bool visible);
    void SetBoneTint(int bone, Color tint);
    void SetBoneTurn(int bone, float degrees);
    /// Turns a bone that points to the right towards a point of the world.
    void AimBone(int bone, Vec2 worldTarget);

    /// From a bone's art units to the object's local units: now, and where the clip ends.
    Affine BoneToLocal(int bone) const;
    Affine FinalBoneToLocal(int bone) const;
    /// Where a bone is in the world, or on the canvas. NO_BONE is the ground point.
    Vec3 BonePosition(int bone) const;
    /// The upright bounds, in local units, of what shows at the start of a clip; without one, of what shows now.
    Rect LocalBounds(std::string_view clipName = {});

    void Draw(Painter& painter, const DrawState& state) override;
    /// Once it has found its look.
    bool DrawsOnAnyThread() const override { return _look != nullptr; }

private:
    struct Playback {
        const RigClip* clip = nullptr;
        double start = 0;
        int playTimes = REPEAT;
        /// Not negative for a clip that stands still.
        float heldProgress = -1;

        float Progress(double now) const;
        bool Repeats(const RigClip* other) const { return clip == other && playTimes == REPEAT && heldProgress < 0; }
    };
    /// What the game has changed about one bone.
    struct Adjustment {
        Color tint;
        float turn = 0;
        bool visible = true;
    };
    /// The playing clip, with what is left of the one before.
    struct Moment {
        ClipSample current;
        ClipSample previous;
        float previousShare = 0;
    };

    ClipSample _Sample(const Playback& playback, double time) const;
    Moment _Now() const;
    BoneState _State(const Moment& moment, int bone) const;
    Affine _BoneToLocal(const Moment& moment, int bone) const;
    Affine _ArtToLocal() const;
    const RigLook& _Look();
    void _PlaceBones(const Moment& moment);

    const Rig& _rig;
    std::string _lookName;
    const RigLook* _look = nullptr;
    Playback _current;
    Playback _previous;
    float _fade = 0;
    std::vector<Adjustment> _adjustments;
    std::vector<PlacedBone> _placed;
};

}  // namespace tarnholt
