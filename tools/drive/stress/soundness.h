#pragma once

#include <string>

namespace tarnholt {

/// Throws a DriveFailure when a purse, or a count in the save, is negative. Holds after every frame.
void CheckBalances();

/// What is wrong with the windows that are open, or nothing. It may last for a moment while they change.
std::string FindDisorder();

/// Whether a battle is being fought, and is not paused.
bool IsInBattle();

/// Whether the player has the main menu in hand, or a battle that is no lesson.
bool IsHome();

/// The crates that an open crate window still holds closed, each a tap on the way back.
int CratesLeft();

/// The enemies left in a lesson, which has no way out but through them.
int LessonEnemiesLeft();

}  // namespace tarnholt
