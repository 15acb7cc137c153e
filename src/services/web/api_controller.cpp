/*
 * Sends the game's web requests and turns each finished reply into an IOResponse. Post and Get
 * both end in API, which drops the call while the server is switched off, and otherwise builds the
 * request and hands it to HttpClient with a lambda that reads the reply. That lambda and Update
 * share connectionLost: a timeout sets it, a finished reply clears it, and Update raises it for
 * listeners. Pictures are kept by full address, beside a hash of the body that each came from.
 */
#include "services/web/api_controller.h"

#include "core/config.h"
#include "core/store/local_store.h"
#include "core/utils/text.h"
#include "engine/net/http_client.h"
#include "engine/platform/log.h"
#include "engine/render/bitmap.h"
#include "engine/render/picture_size.h"
#include "engine/render/sprite.h"
#include "services/lasting.h"

namespace tarnholt {
namespace {

constexpr const char* PING_PATH = "/ping";
constexpr float FIRST_PING_DELAY = 5;
constexpr const char* HIDDEN = "***";

// The pointer leads into what the store holds, so use it at once and do not keep it. It is null
// without a store or without a user.
const Data::UserData* StoreUser() {
    return LocalStore::instance && LocalStore::instance->user ? &*LocalStore::instance->user : nullptr;
}

// Walks the whole tree, so a credential nested in a list or an inner object is hidden too. The
// name is matched by part and without regard to case: "accessToken" is hidden, and so is "author",
// since it contains "auth".
Json WithoutCredentials(const Json& node) {
    // An array starts empty because its items are added one by one below; an object can start as a
    // copy because Set replaces members by key.
    Json copy = node.IsArray() ? Json::Array() : node;
    for (const Json& item : node.Items()) copy.Add(WithoutCredentials(item));
    for (const auto& [key, value] : node.Members()) {
        const std::string name = Utils::ToLower(key);
        const bool isCredential = name.find("auth") != std::string::npos || name.find("token") != std::string::npos;
        copy.Set(key, isCredential ? Json(HIDDEN) : WithoutCredentials(value));
    }
    return copy;
}

/// A reply may hand out a credential, or quote the one that it was sent.
std::string LoggableBody(const std::string& body) {
    const std::optional<Json> json = Json::TryParse(body);
    const std::string text = json ? WithoutCredentials(*json).Dump() : body;
    const Data::UserData* user = StoreUser();
    // This second pass works on plain text, so it also catches the user's own credential inside a
    // message string or in a body that is not JSON.
    return user && !user->xAuth.empty() ? Utils::ReplaceAll(text, user->xAuth, HIDDEN) : text;
}

void AddData(HttpRequest& request, const Json& postData) {
    request.headers.emplace_back("Content-Type", "application/json; charset=UTF-8");
    if (const Data::UserData* user = StoreUser()) request.headers.emplace_back("x-auth", user->xAuth);

    if (request.method == HttpRequest::Method::POST) {
        request.body = postData.Dump();
        return;
    }
    // The dumped text is the fallback for a member that is not a string, so the number 5 goes out
    // as 5.
    for (const auto& [key, value] : postData.Members()) request.headers.emplace_back(key, value.AsString(value.Dump()));
}

}  // namespace

void APIController::OnCreate() {
    // A component that does not become the instance leaves before the timer is set, so it starts
    // no pings of its own.
    if (!BecomeLastingInstance(*this)) {
        SetEnabled(false);
        return Object().Destroy();
    }
    InvokeRepeating(FIRST_PING_DELAY, serverPingRepeatRate, [this] { PingServer(); });
}

// Lets the store post without knowing this class. Such posts carry no callback, so their replies
// are read and then dropped.
void APIController::OnStart() {
    if (!LocalStore::instance) return;
    LocalStore::instance->OnWebPostEvent.Connect(this,
                                                 [this](const std::string& url, const Json& data) { Post(url, data); });
}

void APIController::Update() { OnConnectionLostEvent.Raise(connectionLost); }

void APIController::Post(const std::string& url, const Json& postData, Callback callback) {
    API(url, postData, std::move(callback), true);
}

void APIController::Get(const std::string& url, const Json& postData, Callback callback) {
    API(url, postData, std::move(callback), false);
}

// The null data keeps AddData out of it, so a ping carries neither a content type nor x-auth.
void APIController::PingServer() { Get(PING_PATH, Json()); }

void APIController::PostLeaderboard() {
    // A user is found only through a live store, so the store needs no check of its own on the
    // next line.
    if (const Data::UserData* user = StoreUser()) {
        Post("/leaderboard/post_score", Json::Object({{"uid", user->id}, {"score", LocalStore::instance->xp()}}));
    }
}

const Sprite* APIController::TryGetTexture(const std::string& path) const {
    const auto entry = cachedTextures.find(path);
    return entry == cachedTextures.end() ? nullptr : entry->second;
}

void APIController::API(const std::string& url, const Json& postData, Callback callback, bool isPost) {
    // The request is dropped silently here, and its callback does not run.
    if (!__Config::inHouseServerEnabled || __Config::apiPath.empty()) return;

    const std::string address = __Config::apiPath + url;
    HttpRequest request{.method = isPost ? HttpRequest::Method::POST : HttpRequest::Method::GET, .address = address};
    if (!postData.IsNull()) AddData(request, postData);
    // A ping gives up on connecting after 10 by default, where other requests wait 60. Only the
    // ping also gets a limit on the whole request here.
    request.connectTimeoutSeconds = url == PING_PATH ? pingConnectTimeout : connectionTimeoutTime;
    if (url == PING_PATH) request.timeoutSeconds = pingTimeout;

    // The address and the callback are captured by copy, since the reply may come after API has
    // returned.
    HttpClient::instance->Send(this, std::move(request), [this, address, callback](const HttpResponse& reply) {
        if (reply.result == HttpResponse::Result::TIMED_OUT) connectionLost = true;
        // Other failures leave connectionLost as it was: they neither raise the alarm nor end it.
        if (reply.result != HttpResponse::Result::FINISHED) return;

        if (__Config::IsDevelopment()) Log::Info("{}:  {}", address, LoggableBody(reply.body));
        const IOResponse response = _ReadReply(address, reply);
        if (callback) callback(response);
        // Cleared after the callback, which therefore still sees the state from before this reply.
        connectionLost = false;
    });
}

IOResponse APIController::_ReadReply(const std::string& address, const HttpResponse& reply) {
    // A body that is not JSON, such as a picture, gives a null envelope. The response then has
    // success false and code 0, but may still carry a texture.
    const Json envelope = Json::TryParse(reply.body).value_or(Json());
    IOResponse response{.success = envelope["status"].AsString() == "success",
                        .message = envelope["message"].AsString(),
                        .errorCode = envelope["code"].AsInt(),
                        .str = reply.body,
                        .data = envelope["data"],
                        .headers = reply.headers};
    response.texture = _ReadPicture(address, reply.body);
    return response;
}

const Sprite* APIController::_ReadPicture(const std::string& address, const std::string& body) {
    const size_t hash = std::hash<std::string>()(body);
    const auto cached = _cachedPictureHashes.find(address);
    // Both maps are written together below, so a hash found here means that the texture is there
    // as well.
    if (cached != _cachedPictureHashes.end() && cached->second == hash) return cachedTextures.at(address);

    std::optional<Bitmap> image = DecodeOutsidePicture(body, maxPicturePixels);
    // Neither map is touched on failure, so an earlier picture from this address can still be
    // found by TryGetTexture.
    if (!image) return nullptr;

    _cachedPictureHashes[address] = hash;
    return cachedTextures[address] = &SpriteLibrary::instance->DefineBitmap(address, std::move(*image));
}

}  // namespace tarnholt
