/*
 * Drives every request through one curl multi handle, which the first Send creates and the
 * destructor frees. Send starts a Transfer and queues it. Update drops those whose owner is gone,
 * lets curl move the rest on, hands each ended handle's code to its Transfer and last delivers the
 * replies.
 */
#include "engine/net/http_client.h"

#include <curl/curl.h>
#include <fmt/core.h>

#include "engine/net/http_transfer.h"

namespace tarnholt {

std::string EscapeUrl(std::string_view text) {
    std::string escaped;
    for (const unsigned char c : text) {
        // The test for c < 0x80 keeps the locale out, so "é" in UTF-8 becomes "%C3%A9".
        const bool isPlain = (c < 0x80 && std::isalnum(c)) || c == '-' || c == '.' || c == '_' || c == '~';
        escaped += isPlain ? std::string(1, static_cast<char>(c)) : fmt::format("%{:02X}", int{c});
    }
    return escaped;
}

HttpClient::HttpClient() { instance = this; }

HttpClient::~HttpClient() {
    if (!_multi) return;
    // Goes before the multi handle, because each Transfer takes its own handle out of it.
    _transfers.clear();
    curl_multi_cleanup(_multi);
    curl_global_cleanup();
}

void HttpClient::Send(const Tracked* owner, HttpRequest request, Callback callback) {
    // Most runs send nothing, and starting the TLS library would delay their first frame.
    if (!_multi) {
        curl_global_init(CURL_GLOBAL_DEFAULT);
        _multi = curl_multi_init();
    }
    _transfers.push_back(std::make_unique<Transfer>(*this, owner, std::move(request), std::move(callback)));
}

void HttpClient::Update() {
    std::erase_if(_transfers, [](const auto& transfer) { return transfer->IsAbandoned(); });
    if (_transfers.empty()) return;

    int count = 0;
    curl_multi_perform(_multi, &count);
    while (const CURLMsg* message = curl_multi_info_read(_multi, &count)) {
        // OnEnded may free the handle and the message with it, so the message is not used after
        // this call.
        if (message->msg == CURLMSG_DONE) Transfer::OfHandle(message->easy_handle).OnEnded(message->data.result);
    }

    // Taken off the list first, because a callback may send again.
    std::vector<std::unique_ptr<Transfer>> done;
    for (auto& transfer : _transfers) {
        if (transfer->IsDone()) done.push_back(std::move(transfer));
    }
    std::erase(_transfers, nullptr);
    for (const auto& transfer : done) transfer->Deliver();
}

}  // namespace tarnholt
