#pragma once

#include <string>

#include "app/options.h"

namespace tarnholt {

class Driver;

/// Runs a script file, or standard input for "-". A first line "# options: ..." adds the options that the command line
/// did not give, with paths relative to the script's folder. At a step that fails it prints the line and what was
/// visible instead, saves a screenshot, and returns false.
bool RunScript(Options options, const std::string& file);
/// Throws a DriveFailure when the step fails.
void RunScriptLine(Driver& driver, const std::string& line);

/// For a failure: prints what is visible, and saves a screenshot.
void ShowScene(Driver& driver, const std::filesystem::path& shot);

}  // namespace tarnholt
