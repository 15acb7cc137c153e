/*
 * Carries one request from its start to its reply. _Start checks the address and headers and adds
 * a curl handle to the client's multi handle; _OnBody then gathers the body, and OnEnded turns
 * curl's result into a redirect, a failure or a finished response. A redirect frees the handle and
 * starts again on the same object. A failure only fills the response and sets the done flag, so
 * even a request refused at once is answered from Deliver and not inside Send.
 */
#include "engine/net/http_transfer.h"

#include <curl/curl.h>

#include <algorithm>

#include "engine/base/numbers.h"

namespace tarnholt {
namespace {

constexpr int MAX_REDIRECTS = 5;

// At least 1, because curl takes 0 as no limit for the whole transfer and as its own default for
// connecting.
long ToMilliseconds(float seconds) { return std::max(1, ToInt(seconds * 1000.0)); }

bool IsValidHeader(const std::string& name, const std::string& value) {
    // A colon would end the name early, and a semicolon at the end is curl's sign for an empty
    // value.
    const auto isBadInName = [](unsigned char c) { return c <= ' ' || c >= 0x7f || c == ':' || c == ';'; };
    // A line break would start another header, and a null would cut off the C string that curl is
    // given.
    const auto isBadInValue = [](char c) { return c == '\r' || c == '\n' || c == '\0'; };
    return !name.empty() && std::ranges::none_of(name, isBadInName) && std::ranges::none_of(value, isBadInValue);
}

/// Scheme, host and port; empty for a malformed address.
std::string OriginOf(const char* address) {
    const std::unique_ptr<CURLU, decltype(&curl_url_cleanup)> url(curl_url(), curl_url_cleanup);
    if (curl_url_set(url.get(), CURLUPART_URL, address, 0) != CURLUE_OK) return {};

    std::string origin;
    for (const CURLUPart part : {CURLUPART_SCHEME, CURLUPART_HOST, CURLUPART_PORT}) {
        char* text = nullptr;
        // Fills in the scheme's usual port, so an https address without a port and one with 443
        // have the same origin.
        if (curl_url_get(url.get(), part, &text, CURLU_DEFAULT_PORT) != CURLUE_OK) return {};
        origin.append(text).append(" ");
        curl_free(text);
    }
    return origin;
}

/// File hosts hand their downloads on to other hosts. That is safe for a request that carries nothing, as long as it
/// does not lose its encryption.
bool MayFollow(const HttpRequest& request, const char* target) {
    const std::string from = OriginOf(request.address.c_str());
    const std::string to = OriginOf(target);
    const bool isBare = request.method == HttpRequest::Method::GET && request.headers.empty();
    // A bare GET may go from http to anywhere and from https to https, but not from https to http.
    // The space in "http " keeps it from matching https.
    return to == from || (isBare && (to.starts_with("https ") || from.starts_with("http ")));
}

}  // namespace

// The owner must not be null here. Only its identity is kept, to ask later whether it still lives.
HttpClient::Transfer::Transfer(HttpClient& client, const Tracked* owner, HttpRequest request, Callback callback)
    : _client(client), _owner(owner->GetIdentity()), _request(std::move(request)), _callback(std::move(callback)) {
    _Start();
}

HttpClient::Transfer::~Transfer() { _Release(); }

// Relies on _Start having stored this object in the handle, and on the object staying at its
// address, which is why it cannot be copied.
HttpClient::Transfer& HttpClient::Transfer::OfHandle(void* easy) {
    void* self = nullptr;
    curl_easy_getinfo(easy, CURLINFO_PRIVATE, &self);
    return *static_cast<Transfer*>(self);
}

void HttpClient::Transfer::_Start() {
    using enum HttpResponse::Result;
    // A refusal here leaves _easy null, so curl never reports on this transfer and the done flag
    // alone ends it.
    if (OriginOf(_request.address.c_str()).empty()) return _Fail(FAILED, "the address is malformed");
    if (!_AddHeaders()) return _Fail(FAILED, "a header is malformed");

    _easy = curl_easy_init();
    curl_easy_setopt(_easy, CURLOPT_PRIVATE, this);
    curl_easy_setopt(_easy, CURLOPT_URL, _request.address.c_str());
    curl_easy_setopt(_easy, CURLOPT_PROTOCOLS_STR, "http,https");
    // curl keeps this pointer and not a copy, so the list must last until _Release.
    curl_easy_setopt(_easy, CURLOPT_HTTPHEADER, _headerList);
    curl_easy_setopt(_easy, CURLOPT_CONNECTTIMEOUT_MS, ToMilliseconds(_request.connectTimeoutSeconds));
    // Each redirect starts with a new handle and a new limit: at 60 seconds, a request with five
    // redirects may take 360.
    curl_easy_setopt(_easy, CURLOPT_TIMEOUT_MS, ToMilliseconds(_request.timeoutSeconds));
    curl_easy_setopt(_easy, CURLOPT_WRITEFUNCTION, _OnBody);
    curl_easy_setopt(_easy, CURLOPT_WRITEDATA, this);
    // Without this, dropping a transfer waits for its name look-up to end.
    curl_easy_setopt(_easy, CURLOPT_QUICK_EXIT, 1L);
    if (std::string& trusted = _client.trustedCertificates; !trusted.empty()) {
        // curl makes its own copy, so the text may change while the transfer runs.
        curl_blob certificates{trusted.data(), trusted.size(), CURL_BLOB_COPY};
        curl_easy_setopt(_easy, CURLOPT_CAINFO_BLOB, &certificates);
    }
    if (_request.method == HttpRequest::Method::POST) {
        // With the size given, a body that holds null bytes is sent whole. curl does not copy the
        // body, so _request.body must stay unchanged until _Release.
        curl_easy_setopt(_easy, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(_request.body.size()));
        curl_easy_setopt(_easy, CURLOPT_POSTFIELDS, _request.body.data());
    }
    if (curl_multi_add_handle(_client._multi, _easy) != CURLM_OK) _Fail(FAILED, "the request could not be started");
}

// On false, the lines added so far stay in _headerList until _Release frees them.
bool HttpClient::Transfer::_AddHeaders() {
    for (const auto& [name, value] : _request.headers) {
        if (!IsValidHeader(name, value)) return false;
        // "name;" is how curl is told to send an empty value.
        std::string line = name;
        line += value.empty() ? ";" : ": ";
        line += value;
        _headerList = curl_slist_append(_headerList, line.c_str());
    }
    return true;
}

size_t HttpClient::Transfer::_OnBody(char* bytes, size_t, size_t count, void* self) {
    auto& transfer = *static_cast<Transfer*>(self);
    // Returning less than count makes curl stop with CURLE_WRITE_ERROR, which OnEnded reports as
    // too large. By default 16777216 bytes still pass and one more does not.
    if (transfer._response.body.size() + count > transfer._request.maxReplyBytes) return 0;
    transfer._response.body.append(bytes, count);
    return count;
}

void HttpClient::Transfer::OnEnded(int code) {
    using enum HttpResponse::Result;
    if (code == CURLE_WRITE_ERROR) return _Fail(FAILED, "the reply is too large");
    if (code != CURLE_OK) {
        const auto result = code == CURLE_OPERATION_TIMEDOUT ? TIMED_OUT : FAILED;
        return _Fail(result, curl_easy_strerror(static_cast<CURLcode>(code)));
    }

    long status = 0;
    curl_easy_getinfo(_easy, CURLINFO_RESPONSE_CODE, &status);
    _response.status = static_cast<int>(status);
    // After true, the response belongs to the next request, or _Start has already failed it, so
    // nothing more may be written here.
    if (_FollowRedirect()) return;

    // curl owns the headers, so they are copied while the handle still exists.
    _ReadHeaders();
    _response.result = FINISHED;
    _isDone = true;
}

bool HttpClient::Transfer::_FollowRedirect() {
    const char* target = nullptr;
    // curl has not been told to follow redirects itself, so it gives the target here, already made
    // absolute.
    curl_easy_getinfo(_easy, CURLINFO_REDIRECT_URL, &target);
    // Five redirects are followed. A sixth, or one that MayFollow refuses, is delivered as
    // FINISHED with its own 3xx status, so IsSuccess is false.
    if (!target || ++_redirectCount > MAX_REDIRECTS) return false;
    if (!MayFollow(_request, target)) return false;

    // 307 and 308 repeat a POST with its body, while a 302 turns it into a GET. The status must be
    // read before the response is reset.
    const bool keepsMethod = _response.status == 307 || _response.status == 308;
    if (!keepsMethod) _request.method = HttpRequest::Method::GET;
    // Copied before _Release, which frees the handle that owns the target's text.
    _request.address = target;
    _response = {};
    _Release();
    _Start();
    return true;
}

void HttpClient::Transfer::_ReadHeaders() {
    curl_header* header = nullptr;
    // CURLH_HEADER leaves out trailers and interim replies, and -1 picks the handle's last
    // request.
    while ((header = curl_easy_nextheader(_easy, CURLH_HEADER, -1, header))) {
        std::string name = header->name;
        std::ranges::transform(name, name.begin(), [](unsigned char c) { return std::tolower(c); });
        // A repeated header adds to one list: two Set-Cookie lines give two values under
        // "set-cookie".
        _response.headers[name].emplace_back(header->value);
    }
}

// Replaces the whole response, so a partly received body is not delivered with the error.
void HttpClient::Transfer::_Fail(HttpResponse::Result result, std::string error) {
    _response = {.result = result, .error = std::move(error)};
    _isDone = true;
}

// Can run more than once, as the pointers are set to null and curl accepts null in both calls. The
// handle leaves the multi handle before it is freed, and the header list goes last because the
// handle points to it.
void HttpClient::Transfer::_Release() {
    if (_easy) curl_multi_remove_handle(_client._multi, _easy);
    curl_easy_cleanup(std::exchange(_easy, nullptr));
    curl_slist_free_all(std::exchange(_headerList, nullptr));
}

void HttpClient::Transfer::Deliver() const {
    // Asked again here, because another callback in the same Update may have destroyed the owner.
    if (_callback && !IsAbandoned()) _callback(_response);
}

}  // namespace tarnholt
