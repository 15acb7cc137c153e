#pragma once

#include <chrono>
#include <functional>
#include <memory>
#include <string>

#include "engine/base/geometry.h"
#include "engine/base/signal.h"

struct SDL_Renderer;
struct SDL_Window;

namespace tarnholt {

class Bitmap;
class Painter;
class TextureCache;
struct DrawList;

struct ScreenOptions {
    std::string title;
    PixelSize size{1280, 720};
    bool fullscreen = false;
    /// Needs no display, and opens no drawing device until something is drawn.
    bool headless = false;
};

/// The window and its drawing device.
class Screen : public Tracked {
public:
    static inline Handle<Screen> instance;

    /// Throws std::runtime_error when there is no display.
    explicit Screen(ScreenOptions options);
    ~Screen() override;

    /// In pixels.
    PixelSize Size() const { return _size; }
    /// Raised at the start of a frame, after the size has changed.
    Signal<> OnResized;
    void Resize(PixelSize size);
    void SetIcon(const Bitmap& icon);
    void SetSleepAllowed(bool allowed);

    /// Collects what `paint` draws for a target of that size. The list holds until the next call. Unless the call is
    /// patient, art that is still being rasterised when the frame's time is up is left out until it is ready.
    const DrawList& Record(PixelSize size, const std::function<void(Painter&)>& paint, bool patient = false);
    /// The next list is recorded patiently, however long that takes: for a window that appears all at once, whose
    /// words and pictures would otherwise come in over several frames. The frame before stands meanwhile.
    void RecordNextWhole() { _nextWhole = true; }
    /// When the frame that the next list is recorded for began; its time for art is counted from then.
    void MarkFrameStart(std::chrono::steady_clock::time_point start = std::chrono::steady_clock::now()) {
        _frameStart = start;
    }
    /// Hands a list to the device, and shows the result.
    void Submit(const DrawList& list);
    void Present();
    /// Draws into a texture and reads it back.
    Bitmap Capture(PixelSize size, const std::function<void(Painter&)>& paint);

    /// For the event pump: takes over the window's size, and turns window coordinates into pixels.
    void RefreshSize();
    Vec2 WindowToPixels(Vec2 point) const;
    /// Frames a second of the display that Present waits for; 0 when it does not wait.
    int SyncRate() const;

    /// For benchmarks.
    SDL_Renderer* NativeRenderer();
    size_t TextureBytes() const;

private:
    void _OpenDevice();
    void _SetSize(PixelSize size);

    ScreenOptions _options;
    PixelSize _size;
    SDL_Window* _window = nullptr;
    SDL_Renderer* _renderer = nullptr;
    std::unique_ptr<TextureCache> _textures;
    std::unique_ptr<DrawList> _list;
    std::chrono::steady_clock::time_point _frameStart{};
    bool _nextWhole = false;
};

}  // namespace tarnholt
