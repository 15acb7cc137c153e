/*
 * Works out where each bone of a rig is at the present time. Play, PoseAt and Stop only record
 * playbacks, a clip with its start time; _Now samples them into a Moment, _State blends and
 * adjusts one bone of it, and _BoneToLocal chains bones up to the ground point. Since no pose is
 * stored between calls, changes to a bone's adjustment show in the next query.
 */
#include "engine/animation/armature.h"

#include <cmath>

namespace tarnholt {
namespace {

/// A bone that would have to travel farther than this, in art units, is cut to its new place and not faded there.
constexpr float LONGEST_FADE_TRAVEL = 150;

}  // namespace

Armature::Armature(const Rig& rig, std::string look) : _rig(rig), _lookName(std::move(look)) {
    for (const Bone& bone : rig.bones) _adjustments.push_back({bone.tint});
}

// Dropping the cached look makes the next use fetch the new one; until then DrawsOnAnyThread is
// false.
void Armature::SetLook(std::string_view look) {
    if (look == _lookName) return;
    _lookName = look;
    _look = nullptr;
}

void Armature::Play(std::string_view name, int playTimes, float fade) {
    const RigClip* clip = _rig.FindClip(name);
    if (!clip) return;
    if (playTimes == AS_AUTHORED) playTimes = clip->loop ? REPEAT : 1;
    if (playTimes == REPEAT && _current.Repeats(clip)) return;

    // A clip that began this very frame was never seen: a walker that stops and sets off again keeps his stride.
    const double now = Time::Now(clock);
    // Say a walk from time 10 is stopped at 20 and asked for again at 20. The first call moves the
    // walk to _previous, the second leaves it there because the stop began now, and the walk
    // resumes with its start of 10 and no fade.
    if (_current.start != now) _previous = _current;
    const bool resumes = playTimes == REPEAT && _previous.Repeats(clip);
    _current = resumes ? _previous : Playback{clip, now, playTimes};
    _fade = resumes ? 0 : fade;
}

void Armature::PoseAt(std::string_view name, float progress) {
    // Clearing _previous keeps the held pose from being blended with an older clip. An unknown
    // name leaves the rest pose.
    Stop();
    _current = {_rig.FindClip(name), Time::Now(clock), 1, Clamp01(progress)};
}

void Armature::Stop() { _current = _previous = {}; }

std::string_view Armature::ClipName() const { return _current.clip ? _current.clip->name : std::string_view(); }

void Armature::SetBoneVisible(int bone, bool visible) {
    if (bone != NO_BONE) _adjustments[bone].visible = visible;
}

void Armature::SetBoneTint(int bone, Color tint) {
    if (bone != NO_BONE) _adjustments[bone].tint = tint;
}

void Armature::SetBoneTurn(int bone, float degrees) {
    if (bone != NO_BONE) _adjustments[bone].turn = degrees;
}

void Armature::AimBone(int bone, Vec2 worldTarget) {
    if (bone == NO_BONE) return;
    const Moment moment = _Now();
    // The target is taken into the parent's space, where the bone's own angle is measured.
    const Affine parentToWorld = Object().LocalToWorld() * _BoneToLocal(moment, _rig.bones[bone].parent);
    const Vec2 towardsTarget = parentToWorld.Inverse().Apply(worldTarget) - _State(moment, bone).position;
    // The turn is measured from the rest angle, so a clip's swing away from rest stays on top.
    // With the target at 30 degrees and rest at 10 the turn is 20.
    SetBoneTurn(bone, AngleOf(towardsTarget) - _rig.rest[bone].angle);
}

Affine Armature::BoneToLocal(int bone) const { return _BoneToLocal(_Now(), bone); }

Affine Armature::FinalBoneToLocal(int bone) const {
    return _current.clip ? _BoneToLocal({_current.clip->Sample(1)}, bone) : BoneToLocal(bone);
}

Vec3 Armature::BonePosition(int bone) const {
    return {Object().LocalToWorld().Apply(BoneToLocal(bone).origin), Object().WorldPosition().z};
}

float Armature::Playback::Progress(double now) const {
    if (heldProgress >= 0) return heldProgress;
    // A clip of 2 seconds after 5 seconds has made 2.5 passes: repeating, it stands at 0.5;
    // limited to 2 passes, it holds 1.
    const double passes = (now - start) / clip->duration;
    return playTimes != REPEAT && passes >= playTimes ? 1 : static_cast<float>(passes - std::floor(passes));
}

ClipSample Armature::_Sample(const Playback& playback, double time) const {
    return playback.clip ? playback.clip->Sample(playback.Progress(time)) : ClipSample{nullptr, &_rig.rest, &_rig.rest};
}

Armature::Moment Armature::_Now() const {
    const double now = Time::Now(clock);
    const auto age = static_cast<float>(now - _current.start);
    if (!_previous.clip || age >= _fade) return {_Sample(_current, now)};
    // The old clip is frozen where it was when the new one began. With a fade of 0.2 and an age of
    // 0.05 its share is 0.75.
    return {_Sample(_current, now), _Sample(_previous, _current.start), 1 - age / _fade};
}

BoneState Armature::_State(const Moment& moment, int bone) const {
    BoneState state = moment.current.State(bone);
    if (moment.previousShare > 0) {
        BoneState before = moment.previous.State(bone);
        // Takes the short way round: from -170 to 170 the difference of -340 becomes 20, so the
        // blend runs from 190 rather than through 0.
        before.angle = state.angle + std::remainder(before.angle - state.angle, 360.f);
        const bool near = Length(before.position - state.position) < LONGEST_FADE_TRAVEL;
        if (near) state = state.Towards(before, moment.previousShare);
    }

    const Adjustment& adjustment = _adjustments[bone];
    state.angle += adjustment.turn;
    if (!adjustment.visible) state.alpha = 0;
    return state;
}

Affine Armature::_BoneToLocal(const Moment& moment, int bone) const {
    Affine toGround;
    // Climbs to the root, putting each parent on the left. NO_BONE skips the loop and yields the
    // ground point.
    for (; bone != NO_BONE; bone = _rig.bones[bone].parent) toGround = _State(moment, bone).ToParent() * toGround;
    return _ArtToLocal() * toGround;
}

// The y axis is flipped. With a scale of 1 and 100 units to one, the art point (50, 200) becomes
// (0.5, -2).
Affine Armature::_ArtToLocal() const { return Affine::Scaling(Vec2{1, -1} * (_rig.scale / unitsPerWorld)); }

}  // namespace tarnholt
