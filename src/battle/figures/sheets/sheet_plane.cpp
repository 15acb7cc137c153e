/*
 * Works out the frame to show from the clock instead of counting updates. A Playback holds a start
 * time, and UpdateRenderPlane derives the pass and the frame from it, so jumping to a frame means
 * moving the start. CurrentFrame refreshes both cached values and has to be called before they are
 * read.
 */
#include "battle/figures/sheets/sheet_plane.h"

#include "engine/render/painter.h"

namespace tarnholt {

void SheetPlane::SetSheet(const SpriteSheet& sheet) {
    _sheet = &sheet;
    // Both playbacks point into the old sheet's sets and must not outlive the change.
    _current = _previous = {};
}

void SheetPlane::Play(const SpriteSet& set, int playTimes) {
    // Holds for a set that has played out too; only RESTART shows it again.
    if (&set == _current.set) return;
    // A set that began this very frame was never seen: a walker that stops and sets off again keeps his stride.
    if (_current.start != Time::Now()) _previous = _current;
    const bool resumes = playTimes == REPEAT && _previous.playTimes == REPEAT && _previous.set == &set;
    _current = resumes ? _previous : Playback{&set, Time::Now(), playTimes};
}

void SheetPlane::SetFrame(int frame) {
    if (!_current.set) return;
    if (frame == RESTART) {
        _current.start = Time::Now();
        return;
    }
    const SpriteSet& set = *_current.set;
    // CurrentFrame stands first because it also refreshes the pass and frame used below.
    if (frame == CurrentFrame() || frame < 0 || frame >= set.frames || set.fps <= 0) return;
    if (_HasPlayedOut(_currentPlayTimes)) return;
    // With 8 frames at 10 fps, going from frame 6 back to 2 in pass 0 gives pass 1, and a start
    // 10.5 frames ago.
    const int passes = _currentPlayTimes + (frame < _currentFrame);
    // The middle of the frame's time, which rounding cannot turn into the frame before.
    _current.start = Time::Now() - (passes * set.frames + frame + 0.5) / set.fps;
}

int SheetPlane::CurrentFrame() {
    UpdateRenderPlane();
    return _currentFrame;
}

void SheetPlane::UpdateRenderPlane() {
    const SpriteSet& set = CurrentSet();
    const int elapsed = _current.set ? ToInt((Time::Now() - _current.start) * set.fps) : 0;
    _currentPlayTimes = elapsed / set.frames;
    // After one second at 12 fps, a set of 8 frames is in pass 1 at frame 4; if it was to play
    // once, it stays on frame 7.
    _currentFrame = _HasPlayedOut(_currentPlayTimes) ? set.frames - 1 : elapsed % set.frames;
}

void SheetPlane::Draw(Painter& painter, const DrawState& state) {
    const SpriteSet& set = CurrentSet();
    const int frame = CurrentFrame();
    const Color shown = color.Faded(state.alpha);
    const SpriteSheet::Frame& picture = _sheet->GetFrame(set, frame);
    painter.DrawSprite(*picture.sprite, state.toScreen * picture.toSheet, {shown});

    if (!showsMask || !_sheet->mask) return;
    const Vec2 scale{_sheet->maskScale, -_sheet->maskScale};
    const Affine onHead = Affine::Compose(set.maskPositions[frame], set.maskRotations[frame], scale);
    painter.DrawSprite(*_sheet->mask, state.toScreen * onHead, {shown});
}

}  // namespace tarnholt
