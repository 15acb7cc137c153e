/*
 * Turns a relative name into a file below one of two roots and reads it as text or JSON. The
 * constructor picks the roots, and _Base chooses between them by the name's first folder. Reading,
 * testing and listing all go through Path, so they agree on where a file is.
 */
#include "engine/platform/assets.h"

#include <fmt/core.h>

#include <algorithm>

#include "engine/base/content_error.h"
#include "engine/platform/files.h"

namespace tarnholt {

namespace fs = std::filesystem;

namespace {

/// What the build makes beside the authored assets.
constexpr std::string_view MADE_FOLDERS[] = {"fonts", "sheets", "sounds"};

}  // namespace

Assets::Assets(fs::path root) : _root(std::move(root)) {
    std::error_code error;
    if (!fs::is_directory(_root, error)) throw ContentError(fmt::format("{}: no such asset folder", _root.string()));
    // One made folder is enough: a root with only "fonts" is also the one searched for "sheets"
    // and "sounds".
    const bool hasMadeFolders = std::ranges::any_of(
        MADE_FOLDERS, [&](std::string_view folder) { return fs::is_directory(_root / folder, error); });
    _madeRoot = hasMadeFolders ? _root : DefaultFolder();
    instance = this;
}

fs::path Assets::DefaultFolder() {
    std::error_code error;
    // A program at /usr/bin/game gives /usr/share/games/tarnholt. If the link cannot be read, the
    // result is relative to the working folder.
    return fs::read_symlink("/proc/self/exe", error).parent_path().parent_path() / "share" / "games" / "tarnholt";
}

const fs::path& Assets::_Base(std::string_view relative) const {
    // "sounds/hit" gives "sounds", and so does "sounds" alone, while "art/fonts/a" gives "art" and
    // stays in the root.
    const std::string_view top = relative.substr(0, relative.find('/'));
    return std::ranges::find(MADE_FOLDERS, top) == std::end(MADE_FOLDERS) ? _root : _madeRoot;
}

fs::path Assets::Path(std::string_view relative) const { return _Base(relative) / relative; }

bool Assets::Exists(std::string_view relative) const {
    std::error_code error;
    return fs::exists(Path(relative), error);
}

std::string Assets::ReadText(std::string_view relative) const {
    auto text = ReadFile(Path(relative));
    if (!text) throw ContentError(fmt::format("{}: missing or unreadable", Path(relative).string()));
    return std::move(*text);
}

Json Assets::ReadJson(std::string_view relative) const { return Json::Parse(ReadText(relative), relative); }

std::vector<std::string> Assets::List(std::string_view folder, std::string_view extension) const {
    std::vector<std::string> names;
    if (!Exists(folder)) return names;

    const fs::path base = Path(folder);
    std::error_code error;
    fs::recursive_directory_iterator entry(base, fs::directory_options::follow_directory_symlink, error);
    for (; !error && entry != fs::end(entry); entry.increment(error)) {
        if (entry->path().extension() != extension) continue;
        // Only the last extension goes: "ui/button.hover.svg" becomes "ui/button.hover".
        names.push_back(entry->path().lexically_relative(base).replace_extension().generic_string());
    }
    // An error also ends the loop, so it is checked here, lest a half-read folder pass for a short
    // list.
    if (error) throw ContentError(fmt::format("{}: {}", base.string(), error.message()));
    std::sort(names.begin(), names.end());
    return names;
}

}  // namespace tarnholt
