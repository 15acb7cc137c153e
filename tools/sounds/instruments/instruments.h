#pragma once

#include "sounds/dsp/sources.h"

namespace tarnholt::Synth {

/// What a player is asked for. The sound may ring on past `seconds`.
struct Touch {
    double pitch;
    double seconds;
    /// 1 is a plain note. Harder is brighter as well as louder.
    double force = 1;
};

using Instrument = Wave (*)(Dice&, Touch);

Wave Cornet(Dice& dice, Touch touch);
Wave Horn(Dice& dice, Touch touch);
Wave Trombone(Dice& dice, Touch touch);
Wave Tuba(Dice& dice, Touch touch);
Wave Clarinet(Dice& dice, Touch touch);
Wave Flute(Dice& dice, Touch touch);

Wave Strings(Dice& dice, Touch touch);
/// Short strokes of a bouncing bow.
Wave Spiccato(Dice& dice, Touch touch);
Wave Harp(Dice& dice, Touch touch);

Wave Chime(Dice& dice, Touch touch);
Wave Timpani(Dice& dice, Touch touch);
Wave Snare(Dice& dice, Touch touch);
Wave BassDrum(Dice& dice, Touch touch);
Wave Cymbal(Dice& dice, Touch touch);

}  // namespace tarnholt::Synth
