#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "app/options.h"

namespace tarnholt {

/// What to take pictures of, and where to put them.
struct Gallery {
    Options options;
    std::filesystem::path folder;
    /// Keeps to the pictures whose names contain this.
    std::string only;
    /// The code of the language that the windows are shown in.
    std::string language = "en";

    bool Wants(std::string_view name) const { return name.find(only) != std::string_view::npos; }
};

/// Takes every picture that is wanted, and returns whether all were sound.
bool RunGallery(const Gallery& gallery);

/// A contact sheet of every figure in each of its states and looks, and one of all the portraits.
void ShootFigures(const Gallery& gallery);

/// Audits the layout of every window at three screen sizes, prints the faults, and returns whether there were none.
/// Without a folder it takes no pictures.
bool ShootWindows(const Gallery& gallery);

}  // namespace tarnholt
