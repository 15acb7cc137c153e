#pragma once

#include <functional>
#include <string>

namespace tarnholt {

/// Runs a trial in a process of its own, so that a crash or a hang ends only that trial. Answers what went wrong, or
/// nothing. An exception is printed, and counts as going wrong. No game may be running in the caller.
std::string RunInChild(const std::function<void()>& trial);

/// What RunInChild answers for a trial that was ended by SIGKILL.
std::string KilledVerdict();

/// A trial that computes for long without calling this is taken to hang.
void ReportProgress();

}  // namespace tarnholt
