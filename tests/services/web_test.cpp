/*
 * Runs the web services against a loopback server, so that requests and replies really pass
 * through the HTTP client. A test sets replies with Serve, launches with the server's address, and
 * lets PumpHttp finish the traffic before it looks at a reply or at the requests received. Besides
 * parsing and recovery, the tests cover what must not happen: secrets in the log, oversized
 * pictures being decoded, and requests without a full configuration.
 */
#include "core/store/local_store.h"
#include "core/utils/date_time.h"
#include "engine/render/bitmap.h"
#include "engine/render/picture_size.h"
#include "engine/render/sprite.h"
#include "services/diagnostics/team_chat_reporter.h"
#include "services/web/api_controller.h"
#include "services/web/world_clock.h"
#include "services_test.h"
#include "support/loopback_server.h"

namespace tarnholt {
namespace {

using testing::HasSubstr;
using testing::Not;

class WebTest : public ServicesTest {
protected:
    void LaunchOnline(const std::string& address) {
        Launch(Json::Object({{"inHouseServerEnabled", true}, {"apiPath", address}}));
        // The user is added after the launch, to the store that it created. This xAuth travels in
        // the x-auth header and must not turn up in the log.
        LocalStore::instance->user.emplace("u1", "Ann").xAuth = "secret-auth";
    }

    // An empty result means that the callback never ran, which is how the tests recognise a failed
    // or refused request. The callback writes to a local variable, so the request has to be
    // finished before this returns.
    static std::optional<IOResponse> Get(const std::string& path, const Json& data = {}) {
        std::optional<IOResponse> response;
        APIController::instance->Get(path, data, [&](const IOResponse& reply) { response = reply; });
        EXPECT_TRUE(PumpHttp());
        return response;
    }

    LoopbackServer server;
};

TEST_F(WebTest, NothingIsSentWithoutBothTheSwitchAndAnAddress) {
    // Each round lacks the switch, the address or both. No chat address is set either, so the
    // report must not be queued.
    for (const Json& settings : {Json::Object(), Json::Object({{"apiPath", server.Address()}}),
                                 Json::Object({{"inHouseServerEnabled", true}})}) {
        Launch(settings);
        APIController::instance->PingServer();
        TeamChatReporter::Send("fault", false);
        EXPECT_EQ(HttpClient::instance->PendingCount(), 0u);
    }
    EXPECT_TRUE(server.Requests().empty());
}

TEST_F(WebTest, RepliesAreReadAsEnvelopeImageOrPlainBytes) {
    server.Serve("/ok", {R"({"status":"success","message":"hi","data":{"n":3}})", 200, {{"X-Rank", "7"}}});
    // A fractional code is cut and not rounded: 401.9 is read as 401.
    server.Serve("/denied", {R"({"status":"fail","code":401.9})", 401});
    server.Serve("/image", {Bitmap({3, 2}).EncodePng()});
    // Starts with the PNG signature but is neither a picture nor JSON, so it must come back as
    // plain bytes, including the last one, which is not valid UTF-8.
    server.Serve("/garbage", {"\x89PNG\r\n\x1a\n{{\xff"});
    LaunchOnline(server.Address());

    const IOResponse ok = Get("/ok").value();
    // Header names are looked up in lower case, so X-Rank is found as x-rank, and each name holds
    // a list of values.
    EXPECT_EQ(std::tuple(ok.success, ok.message, ok.data["n"].AsInt(), ok.headers.at("x-rank").at(0)),
              std::tuple(true, "hi", 3, "7"));
    const IOResponse denied = Get("/denied").value();
    EXPECT_EQ(std::pair(denied.success, denied.errorCode), std::pair(false, 401));
    const IOResponse garbage = Get("/garbage").value();
    EXPECT_TRUE(!garbage.success && !garbage.texture && garbage.str.ends_with("{{\xff"));

    const Sprite* image = Get("/image").value().texture;
    ASSERT_TRUE(image);
    EXPECT_EQ(image->Bounds().max - image->Bounds().min, Vec2(3, 2));
    // The picture is kept under its full address, not just the path that was asked for.
    EXPECT_EQ(APIController::instance->TryGetTexture(server.Address("/image")), image);
    EXPECT_EQ(Get("/image").value().texture, image) << "the same picture again is not defined again";
}

TEST_F(WebTest, APictureOfTooManyPixelsIsLeftUndecoded) {
    server.Serve("/image", {Bitmap({3, 2}).EncodePng()});
    LaunchOnline(server.Address());
    // The picture has 3 times 2, so 6 pixels, one more than is allowed here.
    APIController::instance->maxPicturePixels = 5;
    const IOResponse reply = Get("/image").value();
    EXPECT_FALSE(reply.texture);
    EXPECT_FALSE(APIController::instance->TryGetTexture(server.Address("/image")));
}

TEST(DeclaredPictureSizeTest, ComesFromTheHeaderOfAPngOrAJpegOnly) {
    using namespace std::string_literals;
    const std::string png = Bitmap({3, 2}).EncodePng();
    // A 16-byte application segment, then the frame header: precision 8, height 2, width 3.
    const std::string jpeg =
        "\xff\xd8\xff\xe0\x00\x10"s + std::string(14, 'j') + "\xff\xc0\x00\x11\x08\x00\x02\x00\x03"s;
    // A PNG needs its first 24 bytes, which end with the height, so 23 are too few. The JPEG
    // without its last byte lacks half of its width. In the next case a scan starts before the
    // frame header, which ends the search, and in the one after that a segment claims to be longer
    // than the data. The s suffix keeps the zero bytes inside the literals.
    const std::pair<std::string, std::optional<PixelSize>> cases[] = {
        {png, PixelSize(3, 2)},
        {png.substr(0, 23), std::nullopt},
        {jpeg, PixelSize(3, 2)},
        {jpeg.substr(0, jpeg.size() - 1), std::nullopt},
        {"\xff\xd8\xff\xda\x00\x02"s + jpeg.substr(2), std::nullopt},
        {"\xff\xd8\xff\xe0\xff\xff\xff\xc0"s, std::nullopt},
        {"GIF89a\x03\x00\x02\x00"s, std::nullopt},
    };
    for (const auto& [bytes, size] : cases) EXPECT_EQ(DeclaredPictureSize(bytes), size) << bytes.size() << " bytes";
}

TEST_F(WebTest, DataTravelsAsTheBodyOfAPostAndTheHeadersOfAGet) {
    LaunchOnline(server.Address());
    Get("/find", Json::Object({{"name", "Ann"}, {"rank", 4}}));
    // A line break in a header value would let the value add a header of its own, here another
    // x-auth. The request is refused before it is sent, so the server sees just the other two.
    EXPECT_FALSE(Get("/find", Json::Object({{"name", "Ann\r\nx-auth: other"}})));
    // Sends its request without the Get helper, so the test has to pump the traffic itself.
    LocalStore::instance->LinkWithGooglePlayGames("g7");
    ASSERT_TRUE(PumpHttp());

    const auto requests = server.Requests();
    ASSERT_EQ(requests.size(), 2u);
    EXPECT_EQ(std::tuple(requests[0].body, requests[0].headers.at("name"), requests[0].headers.at("rank")),
              std::tuple("", "Ann", "4"));
    EXPECT_EQ(std::tuple(requests[1].method, requests[1].path, requests[1].body, requests[1].headers.at("x-auth")),
              std::tuple("POST", "/user/link_gpg", R"({"gpg_uid":"g7"})", "secret-auth"));
}

TEST_F(WebTest, OnlyATimeOutLosesTheConnectionAndTheNextPingRestoresIt) {
    LaunchOnline(LoopbackServer::DeadAddress());
    // This request fails without timing out, so it must not count as a lost connection.
    EXPECT_FALSE(Get("/ping"));
    EXPECT_FALSE(APIController::instance->connectionLost);

    LaunchOnline(server.Address());
    bool isIndicatorShown = false;
    // Connected after the second launch, because a launch restarts the engine that the handler is
    // tied to.
    APIController::instance->OnConnectionLostEvent.Connect(engine.get(), [&](bool lost) { isIndicatorShown = lost; });
    server.Serve("/ping", {.hangs = true});
    // The server never answers this path for now, so a short limit brings the time-out quickly. It
    // is raised again below to give the next ping time to succeed.
    APIController::instance->pingTimeout = 0.05f;
    EXPECT_FALSE(Get("/ping"));
    Step();
    EXPECT_TRUE(isIndicatorShown);

    server.Serve("/ping", {});
    APIController::instance->pingTimeout = 10;
    // The test sends no ping of its own here: the controller does so when game time reaches about
    // 5 seconds.
    ASSERT_TRUE(WaitUntil([] { return HttpClient::instance->PendingCount() > 0; }));
    EXPECT_NEAR(Time::Now(), 5, 0.05);
    ASSERT_TRUE(PumpHttp());
    Step();
    EXPECT_FALSE(isIndicatorShown);
}

TEST_F(WebTest, TheDevelopmentLogShowsRepliesWithoutTheirCredentials) {
    environment = Data::ENVIRONMENT::DEVELOPMENT;
    // Carries two credentials: a new one in an xAuth field within a list, and the user's current
    // one in the middle of a message.
    server.Serve("/login", {R"({"data":[{"xAuth":"secret-new","rank":2}],"message":"was secret-auth"})"});
    LaunchOnline(server.Address());
    // The caller still gets the real value; it is hidden in the log alone.
    EXPECT_EQ(Get("/login").value().data[0]["xAuth"].AsString(), "secret-new");
    Step();
    EXPECT_THAT(log, AllOf(HasSubstr("/login:  {"), HasSubstr("\"rank\":2"), Not(HasSubstr("secret"))));
}

TEST_F(WebTest, TheWorldClockRetriesUntilItCanReadTheTime) {
    const std::string path = "/api/json/utc/now";
    server.Serve(path, {"<html>"});
    Launch(Json::Object({{"worldTimePath", server.Address()}}));
    const auto answerNextAttemptWith = [&](const std::string& time) {
        server.Serve(path, {Json::Object({{"currentDateTime", time}}).Dump()});
        // The reply is in place before the retry goes out, which takes at most 5.1 seconds of
        // waiting.
        EXPECT_TRUE(WaitUntil([] { return HttpClient::instance->PendingCount() > 0; }, 5.1) && PumpHttp());
    };
    // Finishes the request made during the launch, whose reply is not JSON.
    ASSERT_TRUE(PumpHttp());
    // One text is too short and the other has a month 13. Both must leave the clock at its lowest
    // value, which stands for no known time, and lead to another attempt.
    for (const char* unreadable : {"2024-05", "2024-13-17T09:41Z"}) {
        answerNextAttemptWith(unreadable);
        EXPECT_EQ(WorldClock::instance->GetWorldTime(), Utils::MIN_DATE_TIME) << unreadable;
    }

    answerNextAttemptWith("2024-05-17T09:41:59Z");
    Wait(10.5);
    // The seconds of the reply are dropped: 09:41:59 counts as 09:41:00, and 10.5 seconds later
    // the clock shows 09:41:10.
    EXPECT_EQ(Utils::FormatUtcDateTime(WorldClock::instance->GetWorldTime()), "2024-05-17T09:41:10Z");
    ASSERT_TRUE(PumpHttp());
    // One request at launch, two with unreadable times and one good one. The long wait above would
    // have covered further retries, so these must have stopped.
    EXPECT_EQ(server.Requests().size(), 4u);
}

TEST_F(WebTest, ReportsGoToTheirWebhookAndItsSecretsStayOutOfTheLog) {
    Launch(Json::Object({{"teamChatAddress", server.Address("/hooks/")},
                         {"teamChatToken", "secret-token"},
                         {"teamChatFeedbackPath", "secret-feedback"},
                         {"teamChatReportPath", "secret-report"}}));
    for (const bool isFeedback : {true, false}) {
        // The quotation marks check that the text is escaped in the JSON body.
        TeamChatReporter::Send("too \"muddy\"", isFeedback);
        ASSERT_TRUE(PumpHttp());
    }
    Step();

    const auto requests = server.Requests();
    EXPECT_EQ(requests.at(0).path + requests.at(1).path, "/hooks/secret-feedback/hooks/secret-report");
    EXPECT_EQ(requests[0].headers.at("authorization"), "Bearer secret-token");
    const Json body = Json::Parse(requests[0].body);
    EXPECT_EQ(body["text"].AsString(), "too \"muddy\"");
    // Seven lines of a name and a value, with the user's name first and sdk_ver last. The pattern
    // lets no value be empty.
    EXPECT_THAT(body["attachments"][0]["text"].AsString(),
                testing::MatchesRegex("user_name : Player\n([a-z_]+ : [^\n]+\n){6}sdk_ver : [^\n]+"));
    // Finding App Info shows that the report did reach the log, so the absence of the secrets
    // means something.
    EXPECT_THAT(log, AllOf(HasSubstr("App Info"), Not(HasSubstr("secret"))));
}

}  // namespace
}  // namespace tarnholt
