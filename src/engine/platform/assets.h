#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/handle.h"
#include "engine/storage/json.h"

namespace tarnholt {

/// The read-only files that come with the game, named by their path below one folder. Whatever is missing or malformed
/// throws a ContentError that names the file.
///
/// The folders that the build makes (the fonts, the figures' sheets and the sounds) are taken from the program's own
/// assets when the folder has none of them, so that the authored assets of a source tree can be given as they are.
class Assets : public Tracked {
public:
    static inline Handle<Assets> instance;

    explicit Assets(std::filesystem::path root);

    /// share/games/tarnholt, beside the folder of the running program. It is not the share/tarnholt of the player's
    /// data, so that an installed game and a save keep apart.
    static std::filesystem::path DefaultFolder();

    std::filesystem::path Path(std::string_view relative) const;
    bool Exists(std::string_view relative) const;
    std::string ReadText(std::string_view relative) const;
    Json ReadJson(std::string_view relative) const;

    /// The files in and below a folder, sorted, each relative to that folder and without its extension:
    /// List("art", ".svg") gives "ui/button". A missing folder holds none.
    std::vector<std::string> List(std::string_view folder, std::string_view extension) const;

private:
    /// The folder that holds a path: the root, or for a made folder that the root lacks, the program's own.
    const std::filesystem::path& _Base(std::string_view relative) const;

    std::filesystem::path _root;
    std::filesystem::path _madeRoot;
};

}  // namespace tarnholt
