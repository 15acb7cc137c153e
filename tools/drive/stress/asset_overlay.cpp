/*
 * Links whole entries wherever it can, and makes real folders only along the path that leads to
 * the file left out.
 */
#include "drive/stress/asset_overlay.h"

namespace tarnholt {

namespace fs = std::filesystem;

void LinkAssetsExcept(const fs::path& assets, const fs::path& folder, const fs::path& file) {
    const fs::path first = file.empty() ? file : *file.begin();
    fs::create_directories(folder);
    // A link's relative target would be resolved from the link's own folder, so the targets are
    // made absolute.
    for (const fs::path& entry : fs::directory_iterator(fs::absolute(assets))) {
        if (entry.filename() != first) fs::create_symlink(entry, folder / entry.filename());
    }
    // For a/b.json everything but a is linked, then everything in a but b.json. An empty path
    // matches no entry, so all is linked.
    if (first != file) LinkAssetsExcept(assets / first, folder / first, file.lexically_relative(first));
}

}  // namespace tarnholt
