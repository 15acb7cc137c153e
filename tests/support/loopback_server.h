#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/net/http_client.h"

namespace tarnholt {

/// A real HTTP server on a free port of 127.0.0.1. It gives prepared replies (404 otherwise) and records every request.
class LoopbackServer {
public:
    struct Request {
        std::string method;
        std::string path;
        std::map<std::string, std::string> query;
        /// By lower-case name.
        std::map<std::string, std::string> headers;
        std::string body;
    };

    struct Reply {
        std::string body;
        int status = 200;
        HttpFields headers;
        /// The reply is held back until the server is destroyed.
        bool hangs = false;
    };

    enum class Scheme { HTTP, HTTPS };

    explicit LoopbackServer(Scheme scheme = Scheme::HTTP);
    ~LoopbackServer();

    std::string Address(const std::string& path = {}) const;
    /// The self-signed one of an https server, in PEM form.
    const std::string& Certificate() const;
    void Serve(const std::string& path, Reply reply);
    std::vector<Request> Requests() const;

    /// An address at which connections are refused.
    static std::string DeadAddress() { return "http://127.0.0.1:1"; }

private:
    struct State;
    std::unique_ptr<State> _state;
};

/// Pumps the HttpClient in real time until the condition holds; false when it has not within ten seconds.
bool PumpHttpUntil(const std::function<bool()>& condition);
/// The same, until no request is under way.
bool PumpHttp();

}  // namespace tarnholt
