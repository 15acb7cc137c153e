#pragma once

#include <string>

namespace tarnholt {

/// Posts fault and feedback texts, with the app's details, to a team chat's incoming webhook.
class TeamChatReporter {
public:
    /// Sends nothing unless the settings hold the chat's address and the webhook's path. The reply is not read.
    static void Send(const std::string& message, bool isFeedback);
};

}  // namespace tarnholt
