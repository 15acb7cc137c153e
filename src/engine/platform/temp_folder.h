/*
 * Creates a uniquely named folder in the system's temporary directory and deletes it with all its
 * contents in the destructor.
 */
#pragma once

#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <string>

namespace tarnholt {

/// An empty folder that is removed with this object.
class TempFolder {
public:
    TempFolder() {
        std::string name = std::filesystem::temp_directory_path() / "tarnholt-XXXXXX";
        // mkdtemp replaces the six X in place, so it needs the string's own writable buffer.
        if (!mkdtemp(name.data())) throw std::runtime_error("cannot create a temporary folder");
        path = name;
    }
    // A copy would remove the same folder when it is destroyed.
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    ~TempFolder() {
        std::error_code ignored;
        // With the error code, a failed removal does not throw out of the destructor.
        std::filesystem::remove_all(path, ignored);
    }

    std::filesystem::path path;
};

}  // namespace tarnholt
