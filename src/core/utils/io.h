#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

namespace tarnholt {

class Sprite;

/// Loads pictures from web addresses and local files. What has loaded stays in the sprite library for the run, and
/// what came over https also stays in the data folder, so that it is downloaded only once.
class IO {
public:
    /// Receives null when no picture could be read.
    using Callback = std::function<void(const Sprite*)>;

    /// Answers at once unless the picture has to be downloaded.
    static void TryGetTextureFromPath(const std::string& path, Callback callback = {});

    /// Where an address is cached: one file, directly in the cache folder, whatever the address holds.
    static std::filesystem::path CacheFile(std::string_view address);
    /// Writes the file whole or not at all. A failure is only logged.
    static void SaveData(const std::filesystem::path& path, std::string_view bytes);

private:
    static void _LoadTexture(const std::string& url, Callback callback);
};

}  // namespace tarnholt
