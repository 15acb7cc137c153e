#pragma once

#include <string>

namespace tarnholt {

class Random;

/// One small piece of damage to any text: bytes changed, cut out, repeated or put in.
std::string MutateBytes(const std::string& text, Random& random);

/// One small piece of damage to a JSON text that mostly leaves it well formed, so that it gets past the parser: a value
/// made extreme or of another kind, or a member or item removed, repeated or taken from elsewhere.
std::string MutateJson(const std::string& text, Random& random);

}  // namespace tarnholt
