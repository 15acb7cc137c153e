/*
 * Opens an SDL window and renderer, collects what a paint function draws as vertices and indices,
 * and hands them to the device. Record fills the one list the screen owns, Submit draws a list
 * batch by batch, and Present shows the result. Capture runs Record and Submit on a texture
 * instead, so it overwrites the list of the last Record. A headless screen has no window, renderer
 * or texture cache until Record, Capture or NativeRenderer first needs them.
 */
#include "engine/render/screen.h"

#include <SDL.h>

#include <chrono>
#include <cstdlib>
#include <stdexcept>
#include <utility>

#if defined(__SANITIZE_ADDRESS__)
#include <dlfcn.h>
#include <link.h>
#endif

#include "engine/render/painter.h"
#include "engine/render/surface.h"
#include "engine/render/texture_cache.h"

namespace tarnholt {
namespace {

constexpr PixelSize SMALLEST_WINDOW{400, 225};
constexpr const char* NO_DISPLAY = "there is no display to open a window on";

// Submit passes the vertices to SDL by a cast, so the two structs must agree in the order of their
// fields too; only the size is checked here.
static_assert(sizeof(DrawList::Vertex) == sizeof(SDL_Vertex));

// SDL keeps just its latest error, so this must be called before any other SDL call.
[[noreturn]] void Fail(const std::string& what) { throw std::runtime_error(what + ": " + SDL_GetError()); }

bool IsUnset(const char* variable) {
    const char* value = std::getenv(variable);
    return !value || !*value;
}

/// Without a socket to connect to, the Wayland library prints a complaint of its own, a second line beside the one
/// that names the fault; so it is asked only where it may find one.
bool CanReachWayland() {
    // A WAYLAND_DISPLAY that begins with a slash is a full path to the socket, and works without a
    // runtime directory.
    const char* display = std::getenv("WAYLAND_DISPLAY");
    return !IsUnset("WAYLAND_SOCKET") || !IsUnset("XDG_RUNTIME_DIR") || (display && *display == '/');
}

void StartVideo(bool headless) {
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    if (headless) {
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
        // At override priority the hint also beats an SDL_VIDEODRIVER variable in the environment,
        // so a headless run cannot open a visible window.
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    }
    // SDL_GetHint sees the environment variable as well, so a driver chosen by the user is left
    // alone.
    const bool withoutWayland = !headless && !SDL_GetHint(SDL_HINT_VIDEODRIVER) && !CanReachWayland();
    if (withoutWayland) SDL_SetHint(SDL_HINT_VIDEODRIVER, "x11,kmsdrm");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        if (withoutWayland) throw std::runtime_error(NO_DISPLAY);
        Fail("there is no display");
    }

    // With no display SDL falls back to a driver that shows nothing, which is only right when it was asked for.
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    if ((driver == "offscreen" || driver == "dummy") && !SDL_GetHint(SDL_HINT_VIDEODRIVER)) {
        // Whoever catches this gets no help from the destructor, which does nothing while _window
        // is null, so the video is stopped here.
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        throw std::runtime_error(NO_DISPLAY);
    }
}

/// The graphics driver keeps memory that only its globals point to, and is unloaded when the video stops. The leak
/// checker no longer sees those globals then, and would report that memory, so under it nothing is ever unloaded.
void KeepLibrariesLoaded() {
#if defined(__SANITIZE_ADDRESS__)
    dl_iterate_phdr(
        [](dl_phdr_info* library, size_t, void*) {
            // The main program is listed with an empty name. RTLD_NOLOAD brings nothing new in; it
            // lets RTLD_NODELETE be set on a library that is already loaded.
            if (library->dlpi_name && *library->dlpi_name)
                dlopen(library->dlpi_name, RTLD_LAZY | RTLD_NOLOAD | RTLD_NODELETE);
            return 0;
        },
        nullptr);
#endif
}

SDL_Rect ToWholePixels(const Rect& rect) {
    const auto whole = [](float value) { return ToInt(std::round(value)); };
    return {whole(rect.min.x), whole(rect.min.y), whole(rect.max.x) - whole(rect.min.x),
            whole(rect.max.y) - whole(rect.min.y)};
}

void Unpremultiply(Bitmap& bitmap) {
    for (Pixel& pixel : bitmap.Pixels()) {
        // Zero alpha would divide by zero, and full alpha changes nothing. At alpha 128 a channel
        // of 64 becomes 64 * 255 / 128 = 127; one of 129 would come to 256, hence the limit of
        // 255.
        if (pixel.a == 0 || pixel.a == 255) continue;
        for (uint8_t* channel : {&pixel.r, &pixel.g, &pixel.b}) *channel = std::min(255, *channel * 255 / pixel.a);
    }
}

}  // namespace

Screen::Screen(ScreenOptions options)
    : _options(std::move(options)), _size(_options.size), _list(std::make_unique<DrawList>()) {
    instance = this;
    if (_options.headless) return;
    _OpenDevice();
    // The size asked for is in window units; on a high-density display the renderer may have more
    // pixels than that.
    RefreshSize();
}

Screen::~Screen() {
    if (!_window) return;
    KeepLibrariesLoaded();
    // The cache was built on the renderer and the renderer on the window, so they go in that
    // order, and the video stops last.
    _textures.reset();
    SDL_DestroyRenderer(_renderer);
    SDL_DestroyWindow(_window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

void Screen::Resize(PixelSize size) {
    if (_window) SDL_SetWindowSize(_window, size.x, size.y);
    _options.headless ? _SetSize(size) : RefreshSize();
}

void Screen::SetIcon(const Bitmap& icon) {
    if (_options.headless) return;
    SDL_Surface* surface = WrapInSurface(icon);
    SDL_SetWindowIcon(_window, surface);
    // SDL keeps its own copy of the icon, so the surface need not outlive this call.
    SDL_FreeSurface(surface);
}

void Screen::SetSleepAllowed(bool allowed) {
    if (!_options.headless) allowed ? SDL_EnableScreenSaver() : SDL_DisableScreenSaver();
}

const DrawList& Screen::Record(PixelSize size, const std::function<void(Painter&)>& paint, bool patient) {
    _OpenDevice();
    const auto now = std::chrono::steady_clock::now();
    const auto start = std::exchange(_frameStart, {});
    // Both marks serve one list and are then reset. A call that is patient by itself does not
    // evaluate the exchange, so _nextWhole stays set for the following one.
    _textures->BeginFrame(patient || std::exchange(_nextWhole, false),
                          start == std::chrono::steady_clock::time_point{} ? now : start);
    _list->background = BLACK;
    _list->vertices.clear();
    _list->indices.clear();
    _list->batches.clear();
    Painter painter(*_textures, *_list, size);
    paint(painter);
    painter.Finish();
    _textures->FinishFrame();
    return *_list;
}

void Screen::Submit(const DrawList& list) {
    // The clear colour is premultiplied: white at alpha 0.5 becomes 127.5 in all four channels
    // before ToInt.
    const Color clear = (list.background * list.background.a).WithAlpha(list.background.a) * 255;
    SDL_RenderSetClipRect(_renderer, nullptr);
    SDL_SetRenderDrawColor(_renderer, ToInt(clear.r), ToInt(clear.g), ToInt(clear.b), ToInt(clear.a));
    SDL_RenderClear(_renderer);
    for (const DrawList::Batch& batch : list.batches) {
        const SDL_Rect clip = ToWholePixels(batch.clip);
        if (SDL_RectEmpty(&clip)) continue;
        SDL_RenderSetClipRect(_renderer, &clip);
        // The vertex pointer starts at the batch's own first vertex, so the indices count from
        // there and not from the start of the list.
        SDL_RenderGeometry(_renderer, batch.texture,
                           reinterpret_cast<const SDL_Vertex*>(&list.vertices[batch.firstVertex]), batch.vertexCount,
                           &list.indices[batch.firstIndex], batch.indexCount);
    }
}

void Screen::Present() { SDL_RenderPresent(_renderer); }

Bitmap Screen::Capture(PixelSize size, const std::function<void(Painter&)>& paint) {
    // Record must come first, since it creates the renderer of a headless screen. It is patient so
    // that no art is missing from the picture.
    const DrawList& list = Record(size, paint, true);
    SDL_Texture* target =
        SDL_CreateTexture(_renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_TARGET, size.x, size.y);
    if (!target || SDL_SetRenderTarget(_renderer, target) != 0) Fail("cannot draw into a texture");
    Submit(list);

    Bitmap picture(size);
    SDL_RenderReadPixels(_renderer, nullptr, SDL_PIXELFORMAT_RGBA32, picture.Pixels().data(),
                         size.x * int{sizeof(Pixel)});
    // The pixels are read while the texture is still the target; after this, drawing goes to the
    // window again.
    SDL_SetRenderTarget(_renderer, nullptr);
    SDL_DestroyTexture(target);
    Unpremultiply(picture);
    return picture;
}

void Screen::RefreshSize() {
    PixelSize size{};
    SDL_GetRendererOutputSize(_renderer, &size.x, &size.y);
    // A failed query leaves zeros, and then the last good size stands.
    if (size.x > 0 && size.y > 0) _SetSize(size);
}

Vec2 Screen::WindowToPixels(Vec2 point) const {
    // Starts at 1 by 1 so that a query that fills in nothing causes no division by zero. With 2560
    // pixels across a window 1280 wide, x 100 becomes 200.
    PixelSize window{1, 1};
    SDL_GetWindowSize(_window, &window.x, &window.y);
    return point * Vec2(_size) / Vec2(window);
}

int Screen::SyncRate() const {
    SDL_RendererInfo info{};
    SDL_DisplayMode mode{};
    SDL_GetRendererInfo(_renderer, &info);
    SDL_GetCurrentDisplayMode(SDL_GetWindowDisplayIndex(_window), &mode);
    // The flags tell what the renderer got, which may differ from what was asked for.
    return info.flags & SDL_RENDERER_PRESENTVSYNC ? mode.refresh_rate : 0;
}

SDL_Renderer* Screen::NativeRenderer() {
    _OpenDevice();
    return _renderer;
}

size_t Screen::TextureBytes() const { return _textures ? _textures->Bytes() : 0; }

void Screen::_OpenDevice() {
    // Makes the call cheap enough to repeat for every recorded list.
    if (_window) return;
    StartVideo(_options.headless);
    const Uint32 flags = _options.headless ? SDL_WINDOW_HIDDEN : SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    _window = SDL_CreateWindow(_options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, _size.x, _size.y,
                               _options.fullscreen ? flags | SDL_WINDOW_FULLSCREEN_DESKTOP : flags);
    if (!_window) Fail("cannot open a window");
    SDL_SetWindowMinimumSize(_window, SMALLEST_WINDOW.x, SMALLEST_WINDOW.y);
    _renderer = SDL_CreateRenderer(_window, -1, _options.headless ? 0 : SDL_RENDERER_PRESENTVSYNC);
    if (!_renderer) Fail("cannot draw in the window");
    _textures = std::make_unique<TextureCache>(_renderer);
}

void Screen::_SetSize(PixelSize size) {
    if (size == _size) return;
    // The new size is stored before the signal, so listeners that call Size() see it. The cache
    // may not exist yet on a headless screen.
    _size = size;
    if (_textures) _textures->Clear();
    OnResized.Raise();
}

}  // namespace tarnholt
