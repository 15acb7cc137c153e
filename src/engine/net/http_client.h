#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/base/handle.h"

namespace tarnholt {

using HttpFields = std::vector<std::pair<std::string, std::string>>;

struct HttpRequest {
    enum class Method { GET, POST };

    Method method = Method::GET;
    std::string address;
    HttpFields headers;
    std::string body;
    float connectTimeoutSeconds = 20;
    float timeoutSeconds = 60;
    size_t maxReplyBytes = 16 << 20;
};

struct HttpResponse {
    enum class Result { FINISHED, TIMED_OUT, FAILED };

    /// FINISHED means that a whole reply came, whatever its status.
    Result result = Result::FAILED;
    int status = 0;
    std::string body;
    /// By lower-case name.
    std::map<std::string, std::vector<std::string>> headers;
    /// Never holds the address or a header, so it may be logged.
    std::string error;

    bool IsSuccess() const { return result == Result::FINISHED && status >= 200 && status < 300; }
};

/// Percent-encodes everything but letters, digits and "-._~".
std::string EscapeUrl(std::string_view text);

/// Sends http and https requests without ever waiting for the network. Certificates are verified, a reply's size is
/// bounded, a header with a line break is refused, and only a bare GET follows a redirect out of its own origin, so
/// that no credential reaches another host. Requests that are under way when the client is destroyed are dropped.
class HttpClient : public Tracked {
public:
    using Callback = std::function<void(const HttpResponse&)>;

    static inline Handle<HttpClient> instance;

    HttpClient();
    ~HttpClient() override;

    /// The callback runs once, in a later Update. A request is dropped, uncalled, when its owner is destroyed.
    void Send(const Tracked* owner, HttpRequest request, Callback callback = {});
    void Update();

    size_t PendingCount() const { return _transfers.size(); }

    /// Certificates in PEM form to trust in place of the system's, for a private server.
    std::string trustedCertificates;

private:
    class Transfer;

    void* _multi = nullptr;
    std::vector<std::unique_ptr<Transfer>> _transfers;
};

}  // namespace tarnholt
