#pragma once

#include <filesystem>

namespace tarnholt {

/// Fills `folder` with links to all the assets but one file, which is left for the caller to write or to do without.
void LinkAssetsExcept(const std::filesystem::path& assets, const std::filesystem::path& folder,
                      const std::filesystem::path& file);

}  // namespace tarnholt
