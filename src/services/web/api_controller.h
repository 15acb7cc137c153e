#pragma once

#include <functional>

#include "engine/base/signal.h"
#include "engine/render/picture_size.h"
#include "engine/scene/component.h"
#include "services/web/io_response.h"

namespace tarnholt {

struct HttpResponse;

/// The client of the in-house web API. It is dormant unless `inHouseServerEnabled` is set and there is an `apiPath`.
/// A callback runs only for a request that got a reply.
class APIController : public Component {
public:
    using Callback = std::function<void(const IOResponse&)>;

    static constexpr float connectionTimeoutTime = 60;
    static constexpr float serverPingRepeatRate = 4;
    static inline Handle<APIController> instance;

    /// `url` is a path such as "/ping"; `postData` is an object or null. A GET sends its members as headers.
    void Post(const std::string& url, const Json& postData, Callback callback = {});
    void Get(const std::string& url, const Json& postData, Callback callback = {});
    void PingServer();
    void PostLeaderboard();
    /// The image that a full address has answered with, or null.
    const Sprite* TryGetTexture(const std::string& path) const;

    /// Whether the last request that ended, errors apart, timed out.
    bool connectionLost = false;
    float pingConnectTimeout = 10;
    float pingTimeout = 12;
    /// A reply that is a larger picture is left undecoded: a few hundred kilobytes can claim gigabytes of pixels. A
    /// larger one would be shrunk to fit a texture page anyway.
    size_t maxPicturePixels = MOST_OUTSIDE_PIXELS;

    /// Raised every frame with `connectionLost`, for the indicator.
    Signal<bool> OnConnectionLostEvent;

private:
    void OnCreate() override;
    void OnStart() override;
    void Update() override;
    void API(const std::string& url, const Json& postData, Callback callback, bool isPost);
    IOResponse _ReadReply(const std::string& address, const HttpResponse& reply);
    /// The picture that the body is, or null. Every sprite stays for the whole run, so a body seen before is reused.
    const Sprite* _ReadPicture(const std::string& address, const std::string& body);

    std::map<std::string, const Sprite*> cachedTextures;
    /// A hash of the bytes that each cached picture was decoded from, so that the same picture is not decoded twice.
    std::map<std::string, size_t> _cachedPictureHashes;
};

}  // namespace tarnholt
