#include "battle/figures/sheets/sheet_plane.h"

#include "engine/render/painter.h"

namespace tarnholt {

void SheetPlane::SetSheet(const SpriteSheet& sheet) {
    _sheet = &sheet;
    _current = _previous = {};
}

void SheetPlane::Play(const SpriteSet& set, int playTimes) {
    if (&set == _current.set) return;
    // A set that began this very frame was never seen: a walker that stops and sets off again keeps his stride.
    if (_current.start != Time::Now()) _previous = _current;
    const bool resumes = playTimes == REPEAT && _previous.playTimes == REPEAT && _previous.set == &set;
    _current = resumes ? _previous : Playback{&set, Time::Now(), playTimes};
}

int SheetPlane::CurrentFrame() const {
    if (!_current.set) return 0;
    const int frames = _current.set->frames;
    const int elapsed = ToInt((Time::Now() - _current.start) * _current.set->fps);
    const bool finished = _current.playTimes != REPEAT && elapsed / frames >= _current.playTimes;
    return finished ? frames - 1 : elapsed % frames;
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
