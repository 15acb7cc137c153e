/*
 * Holds the table of clips and turns an entry into finished sound. Render seeds a Dice with the
 * entry's name, lets the recipe build the raw clip from its draws, and has Master set the level
 * and limit the peaks. It carries nothing over from one entry to the next.
 */
#include "sounds/catalogue.h"

#include "sounds/music/scores.h"
#include "sounds/recipes/recipes.h"

namespace tarnholt::Synth {
namespace {

constexpr Playback LOOP = Playback::LOOP;

// The name is also the seed, so renaming a clip changes its random details. A row without a
// playback plays once, and Master trims its tail. The war_horn at -11 is set 21 dB above the
// footsteps at -32, about eleven times the amplitude.
constexpr Entry ENTRIES[] = {
    // The game plays these four very softly.
    {"bgm", MenuMarch, -9.5, LOOP},
    {"gameplay_bgm", BattleMusic, -9, LOOP},
    {"coin_collection", Coins, -10},
    {"whistle", TrenchWhistle, -12},

    {"victory", VictoryFanfare, -12},
    {"defeat", DefeatCall, -14},
    {"upgrade", UpgradeFlourish, -16},
    {"crate_reward", CrateOpening, -16},
    {"cashbox_pickup", Cashbox, -16},
    {"button_tap", ButtonTap, -23},
    {"spin_tuk", WheelTick, -27},

    {"footsteps", Footsteps, -32, LOOP},
    {"distant_war", DistantWar, -29, LOOP},
    {"rain", Rain, -26, LOOP},
    {"wind", Wind, -22, LOOP},

    {"engine_truck", TruckEngine, -27, LOOP},
    {"engine_tank", TankEngine, -27, LOOP},
    {"steps_heavy", HeavySteps, -21, LOOP},
    {"vehicle_approaching", VehicleApproaching, -22},
    {"aircraft", Aircraft, -17},
    {"war_horn", WarHorn, -11},

    {"shot_rifle", RifleShot, -19},
    {"shot_pistol", PistolShot, -21},
    {"shot_sniper", SniperShot, -16},
    {"shot_machine_gun", MachineGunShot, -18},
    {"shot_smg", SubmachineGunShot, -20},
    {"shot_twin", TwinShot, -17},
    {"shot_cannon", CannonShot, -12},
    {"shot_mortar", MortarShot, -15},
    {"shot_rocket", RocketShot, -15},
    {"flame", Flame, -19},

    {"explosion_small", SmallExplosion, -14},
    {"explosion_large", LargeExplosion, -11},
    {"wreck", Wreck, -13},
    {"shell_whistle", ShellWhistle, -22},

    {"throw", Throw, -22},
    {"gas_hiss", GasHiss, -22},
    {"mask_on", MaskOn, -20},
    {"deploy", Deploy, -21},
    {"place", Place, -19},
    {"parachute", Parachute, -20},

    {"death_1", CryAargh, -20},
    {"death_2", CryOof, -20},
    {"death_3", CryAiee, -21},
    {"death_4", CryWaugh, -20},
    {"boss_roar", BossRoar, -11},
};

}  // namespace

std::span<const Entry> Catalogue() { return ENTRIES; }

Clip Render(const Entry& entry) {
    // A fresh Dice for each clip keeps a change in one recipe's draws from shifting those of
    // another.
    Dice dice(entry.name);
    Clip clip = entry.recipe(dice);
    Master(clip, entry.playback, entry.decibels);
    return clip;
}

}  // namespace tarnholt::Synth
