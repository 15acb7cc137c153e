#include "support/loopback_server.h"

#include <httplib.h>

#include <future>
#include <mutex>
#include <thread>

namespace tarnholt {

using namespace std::chrono_literals;

struct LoopbackServer::State {
    httplib::Server server;
    int port = 0;
    std::thread thread;
    std::promise<void> stop;
    std::shared_future<void> stopped = stop.get_future();
    std::mutex mutex;
    std::map<std::string, Reply> replies;
    std::vector<Request> requests;

    Reply Record(const httplib::Request& received) {
        Request request{received.method, received.path, {received.params.begin(), received.params.end()}};
        request.body = received.body;
        for (std::pair<std::string, std::string> header : received.headers) {
            for (char& c : header.first) c = static_cast<char>(std::tolower(c));
            request.headers.insert(header);
        }
        const std::lock_guard lock(mutex);
        requests.push_back(request);
        return replies.contains(request.path) ? replies[request.path] : Reply{.status = 404};
    }
};

LoopbackServer::LoopbackServer() : _state(std::make_unique<State>()) {
    setenv("no_proxy", "127.0.0.1", 1);
    const auto answer = [this](const httplib::Request& request, httplib::Response& response) {
        const Reply reply = _state->Record(request);
        if (reply.hangs) std::shared_future(_state->stopped).wait();
        response.status = reply.status;
        response.body = reply.body;
        response.headers.insert(reply.headers.begin(), reply.headers.end());
    };
    _state->server.Get(".*", answer).Post(".*", answer).set_keep_alive_max_count(1);
    _state->port = _state->server.bind_to_any_port("127.0.0.1");
    if (_state->port < 0) throw std::runtime_error("cannot listen on loopback");
    _state->thread = std::thread([this] { _state->server.listen_after_bind(); });
    while (!_state->server.is_running()) std::this_thread::yield();
}

LoopbackServer::~LoopbackServer() {
    _state->stop.set_value();
    _state->server.stop();
    _state->thread.join();
}

std::string LoopbackServer::Address(const std::string& path) const {
    return "http://127.0.0.1:" + std::to_string(_state->port) + path;
}

void LoopbackServer::Serve(const std::string& path, Reply reply) {
    const std::lock_guard lock(_state->mutex);
    _state->replies[path] = std::move(reply);
}

std::vector<LoopbackServer::Request> LoopbackServer::Requests() const {
    const std::lock_guard lock(_state->mutex);
    return _state->requests;
}

bool PumpHttpUntil(const std::function<bool()>& condition) {
    const auto deadline = std::chrono::steady_clock::now() + 10s;
    while (!condition() && std::chrono::steady_clock::now() < deadline) {
        HttpClient::instance->Update();
        std::this_thread::sleep_for(1ms);
    }
    return condition();
}

bool PumpHttp() {
    return PumpHttpUntil([] { return HttpClient::instance->PendingCount() == 0; });
}

}  // namespace tarnholt
