#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "engine/base/signal.h"

namespace tarnholt {

struct PlatformOptions {
    /// Empty for a tool that keeps nothing.
    std::filesystem::path dataFolder;
    /// Nothing reaches the desktop: addresses are only recorded, the clipboard is private and the language is English.
    bool headless = false;
};

struct DeviceInfo {
    /// Such as "x86_64", "Linux 6.1.0" and "Linux".
    std::string model;
    std::string operatingSystem;
    std::string platform;
};

/// What the game asks of the operating system. While it lives it holds the data folder against a second copy.
class Platform : public Tracked {
public:
    static inline Handle<Platform> instance;

    /// Creates the data folder. Throws ContentError when that fails, or when another copy of the game is using it.
    explicit Platform(PlatformOptions options);
    ~Platform() override;

    /// tarnholt in the user's XDG data folder.
    static std::filesystem::path DefaultDataFolder();

    /// Blocks until it is dismissed. Does nothing where there is no display.
    static void ShowMessageBox(const std::string& title, const std::string& text);

    const std::filesystem::path& DataFolder() const { return _options.dataFolder; }
    bool IsHeadless() const { return _options.headless; }

    /// Opens an http, https or mailto address in the user's own program. Anything else is refused.
    bool OpenAddress(const std::string& address);
    const std::vector<std::string>& OpenedAddresses() const { return _openedAddresses; }

    void SetClipboard(const std::string& text);
    std::string GetClipboard() const;

    /// 32 random hexadecimal digits, made once and kept in the data folder.
    const std::string& DeviceId();
    static DeviceInfo Device();
    /// Whether some network interface other than the loopback is connected.
    static bool IsNetworkReachable();
    /// The user's language as a lower-case ISO 639 code, such as "en".
    std::string SystemLanguage() const;

    /// The game is in the background, its window minimised, and runs no frames until it returns.
    bool IsPaused() const { return _isPaused; }
    void SetPaused(bool paused);

    void RequestQuit() { _isQuitRequested = true; }
    bool IsQuitRequested() const { return _isQuitRequested; }

    Signal<bool> OnFocusChanged;
    Signal<bool> OnPauseChanged;

private:
    PlatformOptions _options;
    int _lockedFolder = -1;
    std::vector<std::string> _openedAddresses;
    std::string _clipboard;
    std::string _deviceId;
    bool _isPaused = false;
    bool _isQuitRequested = false;
};

}  // namespace tarnholt
