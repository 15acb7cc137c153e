/*
 * Exercises the HTTP client against a server on the loopback interface, which records the requests
 * it receives. Most tests go through Fetch, which sends one request, pumps until it is over and
 * returns the reply. The checks look at both ends: what the caller is told, and whether anything
 * reached a server at all.
 */
#include "engine/net/http_client.h"

#include <gtest/gtest.h>

#include <optional>

#include "support/loopback_server.h"

namespace tarnholt {
namespace {

using enum HttpResponse::Result;

class HttpClientTest : public testing::Test {
protected:
    // The client is named as the request's owner, so the request is not dropped early. The reply
    // is copied out of the callback, and value() throws if none came.
    HttpResponse Fetch(HttpRequest request) {
        std::optional<HttpResponse> response;
        client.Send(&client, std::move(request), [&](const HttpResponse& reply) { response = reply; });
        EXPECT_FALSE(response) << "a callback never runs inside Send";
        EXPECT_TRUE(PumpHttp());
        return response.value();
    }

    LoopbackServer server;
    HttpClient client;
};

TEST_F(HttpClientTest, CarriesARequestAndItsReply) {
    // The length is given because the text holds a zero byte, at which a plain C string would end.
    const std::string binary("a\0b\xff", 4);
    server.Serve("/echo", {binary, 418, {{"X-Twice", "1"}, {"X-Twice", "2"}}});
    const HttpResponse response = Fetch({.method = HttpRequest::Method::POST,
                                         .address = server.Address("/echo?q=" + EscapeUrl("a&b =é")),
                                         .headers = {{"x-auth", "secret"}, {"Content-Type", "text/plain"}},
                                         .body = binary});

    // The result tells whether the exchange was completed and the status what the server thought
    // of it, so a 418 is finished and yet no success.
    EXPECT_EQ(response.result, FINISHED);
    EXPECT_EQ(response.status, 418);
    EXPECT_FALSE(response.IsSuccess());
    EXPECT_EQ(response.body, binary);
    // Names are looked up in lower case, and a repeated header keeps its values in order.
    EXPECT_EQ(response.headers.at("x-twice"), (std::vector<std::string>{"1", "2"}));
    const auto request = server.Requests().at(0);
    EXPECT_EQ(request.method, "POST");
    EXPECT_EQ(request.query.at("q"), "a&b =é");
    EXPECT_EQ(request.headers.at("x-auth"), "secret");
    EXPECT_EQ(request.body, binary);
}

TEST_F(HttpClientTest, TellsTimeOutsFromOtherFailures) {
    server.Serve("/slow", {.hangs = true});
    server.Serve("/large", {std::string(5000, 'x')});
    EXPECT_EQ(Fetch({.address = server.Address("/slow"), .timeoutSeconds = 0.05f}).result, TIMED_OUT);
    // One byte less than the reply holds.
    EXPECT_EQ(Fetch({.address = server.Address("/large"), .maxReplyBytes = 4999}).result, FAILED);
    EXPECT_EQ(Fetch({.address = LoopbackServer::DeadAddress()}).result, FAILED);
}

TEST_F(HttpClientTest, RefusesUnsafeRequestsWithoutSendingThem) {
    // Line breaks in a header's name or value, and addresses that are not HTTP. Taking four
    // letters off the server's address removes "http", so the gopher one still points at this
    // server.
    const HttpRequest requests[] = {
        {.address = server.Address(), .headers = {{"a", "b\r\nInjected: 1"}}},
        {.address = server.Address(), .headers = {{"a\nInjected", "1"}}},
        {.address = "file:///etc/passwd"},
        {.address = "gopher" + server.Address().substr(4)},
        {.address = ""},
    };
    for (const HttpRequest& request : requests) EXPECT_EQ(Fetch(request).result, FAILED) << request.address;
    EXPECT_TRUE(server.Requests().empty());
}

TEST_F(HttpClientTest, OnlyABareRequestFollowsARedirectOutOfItsOrigin) {
    LoopbackServer stranger;
    server.Serve("/new", {"here"});
    server.Serve("/old", {"moved", 302, {{"Location", "/new"}}});
    // A 307 asks for the same method and body again, so following it would hand them to the other
    // server.
    server.Serve("/away", {"", 307, {{"Location", stranger.Address("/")}}});
    server.Serve("/loop", {"", 302, {{"Location", "/loop"}}});

    EXPECT_EQ(Fetch({.address = server.Address("/old")}).body, "here");
    // A redirect without end is given up, and its last reply is returned instead of a failure.
    EXPECT_EQ(Fetch({.address = server.Address("/loop")}).status, 302);
    EXPECT_EQ(Fetch({.address = server.Address("/away"), .headers = {{"x-auth", "secret"}}}).status, 307);
    EXPECT_EQ(Fetch({.method = HttpRequest::Method::POST, .address = server.Address("/away")}).status, 307);
    // Has to come before the bare request below, which does reach the stranger.
    EXPECT_TRUE(stranger.Requests().empty());

    stranger.Serve("/", {"elsewhere"});
    EXPECT_EQ(Fetch({.address = server.Address("/away")}).body, "elsewhere");
}

TEST_F(HttpClientTest, HttpsNeedsATrustedCertificateAndIsNeverLeftForHttp) {
    LoopbackServer secure(LoopbackServer::Scheme::HTTPS);
    secure.Serve("/down", {"", 302, {{"Location", server.Address("/")}}});
    // With an unknown certificate the connection fails before a request is sent, so the server has
    // seen none.
    EXPECT_EQ(Fetch({.address = secure.Address("/down")}).result, FAILED);
    EXPECT_TRUE(secure.Requests().empty());

    client.trustedCertificates = secure.Certificate();
    // The redirect itself is returned as the reply, and the plain server it points to hears
    // nothing.
    EXPECT_EQ(Fetch({.address = secure.Address("/down")}).status, 302);
    EXPECT_TRUE(server.Requests().empty());
}

TEST_F(HttpClientTest, ARequestEndsWithItsOwner) {
    server.Serve("/slow", {.hangs = true});
    auto owner = std::make_unique<Tracked>();
    client.Send(owner.get(), {.address = server.Address("/slow")}, [](const HttpResponse&) { ADD_FAILURE(); });
    // Waits until the server has the request, so that the owner goes while the reply is still
    // outstanding.
    ASSERT_TRUE(PumpHttpUntil([&] { return !server.Requests().empty(); }));

    owner.reset();
    // A single Update is enough to drop it, without calling back.
    client.Update();
    EXPECT_EQ(client.PendingCount(), 0u);
}

}  // namespace
}  // namespace tarnholt
