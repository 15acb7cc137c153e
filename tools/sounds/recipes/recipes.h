/*
 * Declares the recipes that make finished clips, and two building blocks that return a Wave for
 * other recipes to layer. Each takes the caller's dice by reference, so repeated calls draw new
 * variations and their order affects what comes out.
 */
#pragma once

#include "sounds/dsp/master.h"
#include "sounds/dsp/sources.h"
#include "sounds/dsp/space.h"

namespace tarnholt::Synth {

Clip RifleShot(Dice& dice);
Clip PistolShot(Dice& dice);
Clip SniperShot(Dice& dice);
Clip MachineGunShot(Dice& dice);
Clip SubmachineGunShot(Dice& dice);
Clip TwinShot(Dice& dice);
Clip CannonShot(Dice& dice);
Clip MortarShot(Dice& dice);
Clip RocketShot(Dice& dice);
Clip Flame(Dice& dice);

Clip SmallExplosion(Dice& dice);
Clip LargeExplosion(Dice& dice);
Clip Wreck(Dice& dice);
Clip ShellWhistle(Dice& dice);

Clip Throw(Dice& dice);
Clip GasHiss(Dice& dice);
Clip MaskOn(Dice& dice);
Clip TrenchWhistle(Dice& dice);
Clip Deploy(Dice& dice);
Clip Place(Dice& dice);
Clip Parachute(Dice& dice);

// The four cries end with the body's fall, and the roar with a detonation.
Clip CryAargh(Dice& dice);
Clip CryOof(Dice& dice);
Clip CryAiee(Dice& dice);
Clip CryWaugh(Dice& dice);
Clip BossRoar(Dice& dice);

// The first three are loops of 3, 3 and 2.8 s; the last two play once and fade to silence.
Clip TruckEngine(Dice& dice);
Clip TankEngine(Dice& dice);
Clip HeavySteps(Dice& dice);
Clip VehicleApproaching(Dice& dice);
Clip Aircraft(Dice& dice);

// Stereo loops of 8, 29, 9 and 16 s, in this order.
Clip Footsteps(Dice& dice);
Clip DistantWar(Dice& dice);
Clip Rain(Dice& dice);
Clip Wind(Dice& dice);

Clip ButtonTap(Dice& dice);
Clip WheelTick(Dice& dice);
Clip Coins(Dice& dice);
Clip Cashbox(Dice& dice);
Clip CrateOpening(Dice& dice);

/// One boot in the mud.
Wave Footfall(Dice& dice);
/// A dry detonation, heavier the longer it lasts.
Wave Detonation(Dice& dice, double seconds);

}  // namespace tarnholt::Synth
