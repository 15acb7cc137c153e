#pragma once

#include <string>

#include "engine/base/content_error.h"

namespace tarnholt {

/// The message of the ContentError that the action throws; empty when it throws none.
std::string ContentErrorOf(const auto& action) {
    try {
        action();
    } catch (const ContentError& error) {
        return error.what();
    }
    return {};
}

}  // namespace tarnholt
