/*
 * Turns a text into a chat message with the app's details attached, writes the message to the log
 * and posts it if the settings allow. The details are gathered afresh for each message. Address,
 * path and token are read at the time of sending, so none of them is kept here.
 */
#include "services/diagnostics/team_chat_reporter.h"

#include "core/config.h"
#include "core/store/local_store.h"
#include "engine/net/http_client.h"
#include "engine/platform/log.h"
#include "engine/platform/platform.h"
#include "engine/platform/version.h"
#include "engine/storage/json.h"

namespace tarnholt {
namespace {

// Reads the nickname and rank through the player store's instance, which must therefore exist
// before anything is sent.
std::string AppDetails() {
    const DeviceInfo device = Platform::Device();
    return fmt::format(
        "user_name : {}\nuser_rank : {}\nversion : {}\npatch : {}\ndevice_model : {}\nos : {}\nplatform : {}\n"
        "sdk_ver : {}",
        LocalStore::instance->nickname(), LocalStore::instance->currentRank(), AppVersion(), __Config::patchName,
        device.model, device.operatingSystem, device.platform, EngineVersion());
}

}  // namespace

void TeamChatReporter::Send(const std::string& message, bool isFeedback) {
    const Json details = Json::Object({{"title", "App Info"}, {"text", AppDetails()}});
    const std::string body = Json::Object({{"text", message}, {"attachments", Json::Array({details})}}).Dump();
    // Logged ahead of the settings check, so the text can be found in the log even when nothing is
    // posted.
    Log::Info("{}", body);

    // The path and the token are secrets: neither may be logged.
    const std::string base = __Config::Setting("teamChatAddress");
    // Feedback and fault reports have separate paths, so one can be switched off by leaving its
    // path empty while the other still works.
    const std::string path = __Config::Setting(isFeedback ? "teamChatFeedbackPath" : "teamChatReportPath");
    if (base.empty() || path.empty()) return;

    HttpClient& client = *HttpClient::instance;
    client.Send(&client, {.method = HttpRequest::Method::POST,
                          .address = base + path,
                          .headers = {{"Authorization", "Bearer " + __Config::Setting("teamChatToken")},
                                      {"Content-Type", "application/json; charset=UTF-8"}},
                          .body = body});
}

}  // namespace tarnholt
