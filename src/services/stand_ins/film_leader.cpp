/*
 * Draws a dial with a number and a sweep, and counts down on real time, so a game held at time
 * scale 0 does not stop it. Update redraws each frame until the time is up, then ends the
 * countdown with a single call.
 */
#include "services/stand_ins/film_leader.h"

#include <cmath>

#include "engine/base/numbers.h"
#include "engine/ui/image.h"
#include "services/plain_widgets.h"

namespace tarnholt {
namespace {

constexpr Vec2 DIAL_SIZE{150, 150};

}  // namespace

void FilmLeader::OnCreate() {
    Object().AddChild("Film").Stretch().Add<Image>("services/film_frame", Image::Mode::STRETCH);
    GameObject& dial = Object().AddChild("Dial").Place(Anchor::CENTER, {}, DIAL_SIZE);
    dial.Add<Image>("services/film_dial");
    _sweep = &dial.AddChild("Sweep").Stretch().Add<Image>("services/film_sweep");
    _sweep->fill = Image::Fill::RADIAL;
    _number = &PlainWidgets::AddLettering(dial, "Countdown", "", 76, Typeface::TITLE);
    _number->style.outline = 0.06f;
    _Show();
}

void FilmLeader::Update() {
    _secondsLeft -= Time::RealDelta();
    if (_secondsLeft > 0) return _Show();
    // Switched off before the callback, which comes last because it may close the card this sits
    // on.
    SetEnabled(false);
    _onEnd();
}

void FilmLeader::_Show() {
    // With 2.25 seconds left the dial reads 3 and the sweep is 0.75 full.
    const float wholeSeconds = std::ceil(_secondsLeft);
    _number->SetText(std::to_string(ToInt(wholeSeconds)));
    _sweep->fillAmount = wholeSeconds - _secondsLeft;
}

}  // namespace tarnholt
