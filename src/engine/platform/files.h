#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace tarnholt {

/// The file's bytes, or nothing when it cannot be read.
std::optional<std::string> ReadFile(const std::filesystem::path& path);

/// Replaces the file whole or not at all, creating its folder if need be. False when it failed, with the
/// reason in errno.
[[nodiscard]] bool WriteFile(const std::filesystem::path& path, std::string_view bytes);

}  // namespace tarnholt
