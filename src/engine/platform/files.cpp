/*
 * Reads and writes whole files and reports failure by the return value. WriteFile fills a draft
 * beside the target, syncs it and renames it over the target, so a reader finds either the old
 * file or the new one.
 */
#include "engine/platform/files.h"

#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <memory>

namespace tarnholt {
namespace {

struct FileCloser {
    void operator()(std::FILE* file) const { std::fclose(file); }
};
using File = std::unique_ptr<std::FILE, FileCloser>;

bool WriteAndSync(const std::filesystem::path& path, std::string_view bytes) {
    const File file(std::fopen(path.c_str(), "wbe"));
    if (!file) return false;
    // fwrite returns 0 for an empty item, which would look like a failure.
    if (!bytes.empty() && std::fwrite(bytes.data(), bytes.size(), 1, file.get()) != 1) return false;
    // fflush comes first, since fsync only reaches what has left the C library's buffer.
    return std::fflush(file.get()) == 0 && fsync(fileno(file.get())) == 0;
}

}  // namespace

std::optional<std::string> ReadFile(const std::filesystem::path& path) {
    const File file(std::fopen(path.c_str(), "rbe"));
    if (!file) return std::nullopt;

    std::string bytes;
    char block[1 << 16];
    while (const size_t count = std::fread(block, 1, sizeof block, file.get())) bytes.append(block, count);
    // fread also returns 0 on an error, such as when the path is a folder.
    if (std::ferror(file.get())) return std::nullopt;
    return bytes;
}

bool WriteFile(const std::filesystem::path& path, std::string_view bytes) {
    std::error_code ignored;
    std::filesystem::create_directories(path.parent_path(), ignored);

    const std::filesystem::path draft = path.string() + ".new";
    if (WriteAndSync(draft, bytes) && std::rename(draft.c_str(), path.c_str()) == 0) return true;
    // Removing the draft may overwrite errno.
    const int reason = errno;
    std::filesystem::remove(draft, ignored);
    errno = reason;
    return false;
}

}  // namespace tarnholt
