#pragma once

#include <string>

#include "app/options.h"

namespace tarnholt {

/// Runs a script file, or standard input for "-". At a step that fails it prints the line and what was visible instead,
/// saves a screenshot, and returns false.
bool RunScript(const Options& options, const std::string& file);

}  // namespace tarnholt
