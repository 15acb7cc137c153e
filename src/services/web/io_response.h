#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/storage/json.h"

namespace tarnholt {

struct AudioClip;
class Sprite;

/// A reply of the web API. What the reply lacks stays empty.
struct IOResponse {
    bool success = false;
    std::string message;
    int errorCode = 0;
    /// The body, when it is an image.
    const Sprite* texture = nullptr;
    /// No reply is read as a sound, so this stays null.
    const AudioClip* audio = nullptr;
    /// The body as it came.
    std::string str;
    Json data;
    /// By lower-case name.
    std::map<std::string, std::vector<std::string>> headers;
};

}  // namespace tarnholt
