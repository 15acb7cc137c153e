/*
 * Runs an httplib server on its own thread and lets the test thread prepare replies and read back
 * what arrived. The handler records a request, looks up its reply by path and, for a hanging one,
 * waits for the destructor's signal. PumpHttpUntil and PumpHttp drive the client side on the
 * calling thread, because its requests advance through Update.
 */
#include "support/loopback_server.h"

#include <httplib.h>
#include <openssl/pem.h>
#include <openssl/x509.h>

#include <future>
#include <mutex>
#include <thread>

namespace tarnholt {

using namespace std::chrono_literals;

namespace {

// Returns the server and writes its certificate to pem, so that a client can be told to accept it.
std::unique_ptr<httplib::Server> MakeSelfSignedServer(std::string& pem) {
    const std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)> key(EVP_EC_gen("P-256"), EVP_PKEY_free);
    const std::unique_ptr<X509, decltype(&X509_free)> certificate(X509_new(), X509_free);
    X509_NAME* name = X509_get_subject_name(certificate.get());
    X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>("127.0.0.1"), -1, -1,
                               0);
    // Issuer and subject are the same name, and the certificate is signed with its own key, which
    // makes it self-signed.
    X509_set_issuer_name(certificate.get(), name);
    // Valid from an hour before now until an hour after, so a small difference between clocks does
    // no harm.
    X509_gmtime_adj(X509_getm_notBefore(certificate.get()), -3600);
    X509_gmtime_adj(X509_getm_notAfter(certificate.get()), 3600);
    X509_set_pubkey(certificate.get(), key.get());
    X509_sign(certificate.get(), key.get(), EVP_sha256());

    const std::unique_ptr<BIO, decltype(&BIO_free)> text(BIO_new(BIO_s_mem()), BIO_free);
    PEM_write_bio_X509(text.get(), certificate.get());
    pem.resize(BIO_ctrl_pending(text.get()));
    BIO_read(text.get(), pem.data(), static_cast<int>(pem.size()));
    return std::make_unique<httplib::SSLServer>(certificate.get(), key.get());
}

}  // namespace

// Shared by the test thread and the server's threads; the mutex guards replies and requests.
struct LoopbackServer::State {
    std::unique_ptr<httplib::Server> server;
    std::string certificate;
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
        // Takes a copy of the header because its name is changed to lower case. Insert does not
        // overwrite, so of several headers with one name the first met stays.
        for (std::pair<std::string, std::string> header : received.headers) {
            for (char& c : header.first) c = static_cast<char>(std::tolower(c));
            request.headers.insert(header);
        }
        const std::lock_guard lock(mutex);
        requests.push_back(request);
        // Tests for the path first, as operator[] alone would add an empty reply with status 200
        // for an unknown one.
        return replies.contains(request.path) ? replies[request.path] : Reply{.status = 404};
    }
};

LoopbackServer::LoopbackServer(Scheme scheme) : _state(std::make_unique<State>()) {
    _state->server =
        scheme == Scheme::HTTPS ? MakeSelfSignedServer(_state->certificate) : std::make_unique<httplib::Server>();
    // Keeps clients that honour this variable from sending loopback requests through a proxy.
    setenv("no_proxy", "127.0.0.1", 1);
    const auto answer = [this](const httplib::Request& request, httplib::Response& response) {
        const Reply reply = _state->Record(request);
        // The wait comes after Record and outside its lock, so a hanging request already shows in
        // Requests and does not block others. Each handler waits on its own copy of the future, as
        // threads should not share one shared_future object.
        if (reply.hangs) std::shared_future(_state->stopped).wait();
        response.status = reply.status;
        response.body = reply.body;
        response.headers.insert(reply.headers.begin(), reply.headers.end());
    };
    // One request per connection, so no idle keep-alive connection delays the shutdown.
    _state->server->Get(".*", answer).Post(".*", answer).set_keep_alive_max_count(1);
    _state->port = _state->server->bind_to_any_port("127.0.0.1");
    if (_state->port < 0) throw std::runtime_error("cannot listen on loopback");
    // The constructor returns once the server reports that it is running, so a test can connect at
    // once.
    _state->thread = std::thread([this] { _state->server->listen_after_bind(); });
    while (!_state->server->is_running()) std::this_thread::yield();
}

LoopbackServer::~LoopbackServer() {
    // Releases the hanging handlers first; otherwise the join below would wait for them for good.
    _state->stop.set_value();
    _state->server->stop();
    _state->thread.join();
}

std::string LoopbackServer::Address(const std::string& path) const {
    return (Certificate().empty() ? "http://127.0.0.1:" : "https://127.0.0.1:") + std::to_string(_state->port) + path;
}

const std::string& LoopbackServer::Certificate() const { return _state->certificate; }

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
    // Checks once more, so a condition met by the last update counts even if the time has run out.
    return condition();
}

bool PumpHttp() {
    // Holds at once when nothing was sent, so start the request before calling this.
    return PumpHttpUntil([] { return HttpClient::instance->PendingCount() == 0; });
}

}  // namespace tarnholt
