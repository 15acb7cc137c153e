/*
 * Finds a picture for an address by trying the cheapest source first: the sprite library, the
 * cache file, a local file, then a download. Whatever decodes is defined in the library under the
 * address in angle brackets, which is how the next request finds it. Each path ends in one call of
 * the callback, with null for failure.
 */
#include "core/utils/io.h"

#include <cerrno>
#include <cstring>

#include "core/utils/text.h"
#include "engine/net/http_client.h"
#include "engine/platform/files.h"
#include "engine/platform/log.h"
#include "engine/platform/platform.h"
#include "engine/render/bitmap.h"
#include "engine/render/picture_size.h"
#include "engine/render/sprite.h"

namespace tarnholt {

namespace {

/// File systems allow 255 bytes.
constexpr size_t LONGEST_CACHE_NAME = 200;

/// A name that no asset can have.
std::string SpriteName(std::string_view address) { return fmt::format("<{}>", address); }

/// What was downloaded, or cached from a download, must not claim more pixels than a picture from outside may have.
const Sprite* MakeSprite(std::string_view address, const std::optional<std::string>& bytes, bool isDownloaded = true) {
    std::optional<Bitmap> picture;
    if (bytes) picture = isDownloaded ? DecodeOutsidePicture(*bytes) : Bitmap::Decode(*bytes);
    // The library keeps the sprite; callers only receive a pointer to it.
    return picture ? &SpriteLibrary::instance->DefineBitmap(SpriteName(address), std::move(*picture)) : nullptr;
}

}  // namespace

void IO::TryGetTextureFromPath(const std::string& path, Callback callback) {
    if (!callback) callback = [](const Sprite*) {};
    if (const Sprite* loaded = SpriteLibrary::instance->Find(SpriteName(path))) return callback(loaded);
    _LoadTexture(path, std::move(callback));
}

void IO::_LoadTexture(const std::string& url, Callback callback) {
    if (const Sprite* cached = MakeSprite(url, ReadFile(CacheFile(url)))) return callback(cached);
    // An address without a scheme is a local path; a scheme other than http or https is answered
    // with null and no request.
    if (url.find("://") == url.npos) return callback(MakeSprite(url, ReadFile(url), false));
    const bool isSecure = url.starts_with("https://");
    if (!isSecure && !url.starts_with("http://")) return callback(nullptr);

    // The url and callback are captured by value, since the reply may come after this function has
    // returned.
    const auto onReply = [url, isSecure, callback = std::move(callback)](const HttpResponse& reply) {
        const Sprite* sprite = reply.IsSuccess() ? MakeSprite(url, reply.body) : nullptr;
        // The body is stored only once it has decoded, so an error page sent with a success status
        // never enters the cache.
        if (sprite && isSecure) SaveData(CacheFile(url), reply.body);
        callback(sprite);
    };
    HttpClient::instance->Send(SpriteLibrary::instance.Get(), {.address = url}, onReply);
}

std::filesystem::path IO::CacheFile(std::string_view address) {
    std::string name = EscapeUrl(address);
    if (name.size() > LONGEST_CACHE_NAME) {
        // The hash covers the whole address, so long addresses with the same beginning still
        // differ. With at most 16 hex digits the name stays at 221 bytes, extension included.
        name = fmt::format("{}-{:x}", name.substr(0, LONGEST_CACHE_NAME), std::hash<std::string_view>()(address));
    }
    return Platform::instance->DataFolder() / "data" / "cadobjectsthumbs" / (name + ".png");
}

void IO::SaveData(const std::filesystem::path& path, std::string_view bytes) {
    const std::string shownPath = Utils::ReplaceAll(path.string(), "/", "\\");
    if (WriteFile(path, bytes)) return Log::Info("Saved Data to: {}", shownPath);
    // Taken before any logging, which could itself change errno.
    const std::string reason = std::strerror(errno);
    Log::Warning("Failed To Save Data to: {}", shownPath);
    Log::Warning("Error: {}", reason);
}

}  // namespace tarnholt
