#include "sounds/instruments/instruments.h"

namespace tarnholt::Synth {

Wave Chime(Dice&, Touch touch) {
    return Ring(1.3, touch.pitch, {{1, 1, 1}, {2, 0.15, 0.5}, {2.76, 0.25, 0.3}, {5.4, 0.1, 0.12}})
        .Fade(0.001, 0.1)
        .Gain(touch.force);
}

Wave Timpani(Dice& dice, Touch touch) {
    const Wave skin =
        Ring(1.9, touch.pitch,
             {{0.62, 0.6, 0.15}, {1, 1, 1}, {1.5, 0.7, 0.8}, {1.98, 0.5, 0.6}, {2.44, 0.3, 0.4}, {2.9, 0.15, 0.3}});
    return Wave().Layer(skin, touch.force).Layer(Burst(dice, 0.1, 450), 0.35 * touch.force);
}

Wave Snare(Dice& dice, Touch touch) {
    const Wave skin = Ring(0.16, 190 * dice.Vary(0.02), {{1, 1, 1}, {1.72, 0.7, 0.7}, {2.3, 0.4, 0.5}});
    const Wave wires = Burst(dice, 0.28, 2400 + 1200 * touch.force, 0.6).LowPass(8000);
    return Wave().Layer(skin, 0.55 * touch.force).Layer(wires, touch.force, 0.001);
}

Wave BassDrum(Dice& dice, Touch touch) {
    return Thump(0.7, 105, 52).Layer(Burst(dice, 0.2, 190), 0.5).Gain(touch.force);
}

Wave Cymbal(Dice& dice, Touch touch) {
    constexpr double SECONDS = 3;
    Wave plate = Noise(dice, SECONDS);
    for (int mode = 0; mode < 10; ++mode) plate.Resonate(dice.Between(2500, 9000), 50, 3);
    return plate.HighPass(2200).LowPass({{0, 12000}, {SECONDS, 4500}}).Strike(0.006).Gain(touch.force);
}

}  // namespace tarnholt::Synth
