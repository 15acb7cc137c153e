#pragma once

#include <string>
#include <utility>

namespace tarnholt::Data {

/// A player's profile, as the versus mode and the web API know it.
struct UserData {
    UserData() = default;
    UserData(std::string id, std::string nickname) : id(std::move(id)), nickname(std::move(nickname)) {}

    std::string id;
    std::string nickname;
    /// The web API's "x-auth" header.
    std::string xAuth;
};

}  // namespace tarnholt::Data
