#pragma once

#include <functional>
#include <string_view>

namespace tarnholt {

class Driver;

/// Starts the game on a save of its own and goes through every way of spending and earning, the same each time. An
/// errand is one deal, and `done` is called with its name once all that it pays has been credited.
void RunErrands(Driver& driver, const std::function<void(std::string_view)>& done);

/// Opens the crates that are waiting, and lets all that is owed be credited.
void CollectWhatIsOwed(Driver& driver);

}  // namespace tarnholt
