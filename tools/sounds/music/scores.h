#pragma once

#include "sounds/dsp/dice.h"
#include "sounds/dsp/master.h"

namespace tarnholt::Synth {

/// A wistful march in D minor: the tune alone, the tune with the band, a trio in F, and the tune in full.
Clip MenuMarch(Dice& dice);
/// C minor over a limping ostinato: a horn call, its answer in the cornet, a lament and a climb back to the start.
Clip BattleMusic(Dice& dice);

Clip VictoryFanfare(Dice& dice);
Clip DefeatCall(Dice& dice);
Clip UpgradeFlourish(Dice& dice);
Clip WarHorn(Dice& dice);

}  // namespace tarnholt::Synth
