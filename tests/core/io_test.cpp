/*
 * Checks how pictures are fetched by address, from a web server, a local path or the disk cache,
 * and which of them are kept. Load() turns the callback into a plain return value by pumping HTTP
 * until the answer comes. Local servers provide the responses, so no outside network is needed.
 */
#include "core/utils/io.h"

#include "engine/platform/files.h"
#include "engine/render/bitmap.h"
#include "engine/render/sprite.h"
#include "support/engine_test.h"
#include "support/loopback_server.h"

namespace tarnholt {
namespace {

class IOTest : public EngineTest {
protected:
    static const Sprite* Load(const std::string& address) {
        // The optional tells no answer yet from an answer of null, which is how a failure is
        // reported.
        std::optional<const Sprite*> answer;
        IO::TryGetTextureFromPath(address, [&](const Sprite* sprite) { answer = sprite; });
        EXPECT_TRUE(PumpHttpUntil([&] { return answer.has_value(); }));
        return answer.value_or(nullptr);
    }

    const std::string png = Bitmap({3, 2}, {255, 0, 0, 255}).EncodePng();
    LoopbackServer server;
};

TEST_F(IOTest, APlainHttpPictureIsDownloadedOncePerRun) {
    server.Serve("/a.png", {.body = png});
    const std::string address = server.Address("/a.png");
    const Sprite* picture = Load(address);
    ASSERT_TRUE(picture);
    EXPECT_EQ(picture->Rasterise(0).Size(), PixelSize(3, 2));
    // The same pointer and a single request show that the second load came from memory.
    EXPECT_EQ(Load(address), picture);
    EXPECT_EQ(server.Requests().size(), 1u);
    EXPECT_FALSE(exists(IO::CacheFile(address)));
}

TEST_F(IOTest, OnlyAPictureThatCameOverHttpsIsKeptOnDisk) {
    LoopbackServer secure(LoopbackServer::Scheme::HTTPS);
    // The client has to trust this local server's certificate before it can load anything from it.
    HttpClient::instance->trustedCertificates = secure.Certificate();
    for (const char* path : {"/a.png", "/b.png"}) secure.Serve(path, {.body = png});
    secure.Serve("/text", {.body = "<html>"});

    EXPECT_TRUE(Load(secure.Address("/a.png")));
    EXPECT_EQ(ReadFile(IO::CacheFile(secure.Address("/a.png"))), png);
    EXPECT_FALSE(Load(secure.Address("/text")));
    EXPECT_FALSE(exists(IO::CacheFile(secure.Address("/text"))));

    // A folder in the place of the cache file makes the write fail.
    create_directories(IO::CacheFile(secure.Address("/b.png")));
    EXPECT_TRUE(Load(secure.Address("/b.png"))) << "a cache file that cannot be written costs no picture";
}

TEST_F(IOTest, AFailureGivesNullAndIsTriedAgain) {
    server.Serve("/text", {.body = "<html>"});
    // The body is a sound picture, so it is the status that makes this one fail.
    server.Serve("/gone", {.body = png, .status = 404});
    const std::string local = dataFolder / "local.png";
    ASSERT_TRUE(WriteFile(local, png));
    for (const std::string& address : {server.Address("/text"), server.Address("/gone"), LoopbackServer::DeadAddress(),
                                       "file://" + local, local + ".missing", dataFolder.string(), std::string()}) {
        EXPECT_FALSE(Load(address)) << address;
    }
    // The same address now serves a picture: a remembered failure would keep it from loading.
    server.Serve("/text", {.body = png});
    EXPECT_TRUE(Load(server.Address("/text")));
    EXPECT_TRUE(Load(local));
}

TEST_F(IOTest, TheDiskCacheServesAnyAddressFromInsideItsFolder) {
    // Nothing is expected to listen on this port, so a picture can come only from the cache.
    const std::string host = "https://127.0.0.1:1/";
    for (const std::string& address :
         {host + "a.png?size=2", host + "../../../../escape", host + std::string(400, 'x')}) {
        EXPECT_EQ(IO::CacheFile(address).parent_path(), dataFolder / "data" / "cadobjectsthumbs");
        EXPECT_FALSE(Load(address));
        IO::SaveData(IO::CacheFile(address), png);
        EXPECT_TRUE(Load(address));
    }
}

}  // namespace
}  // namespace tarnholt
