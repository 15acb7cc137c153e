#pragma once

#include <stdexcept>

namespace tarnholt {

/// A missing or malformed asset, setting or option. Its message is one line that names the thing; the programs print it
/// and stop.
class ContentError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

}  // namespace tarnholt
