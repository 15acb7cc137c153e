/*
 * Gives the game its data folder, clipboard, device details, language and a way to open addresses,
 * through SDL and POSIX calls. The constructor locks the data folder and the destructor releases
 * it. Headless mode is checked in each member function that would reach the desktop;
 * ShowMessageBox is static and looks at the environment instead.
 */
#include "engine/platform/platform.h"

#include <SDL.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/utsname.h>
#include <unistd.h>

#include <cstring>
#include <random>
#include <utility>

#include "engine/base/content_error.h"
#include "engine/platform/files.h"
#include "engine/platform/log.h"

namespace tarnholt {
namespace {

constexpr size_t DEVICE_ID_LENGTH = 32;

// An unset variable and an empty one give the same result.
std::string_view Environment(const char* name) {
    const char* value = std::getenv(name);
    return value ? value : "";
}

/// Locking the folder itself also works where nothing can be written, and ends with the process however that ends.
int LockFolder(const std::filesystem::path& folder) {
    // The -1 tells the destructor that there is nothing to close.
    if (folder.empty()) return -1;
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    // O_CLOEXEC keeps a program started from the game from inheriting the descriptor, and with it
    // the lock, after the game has ended.
    const int descriptor = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (descriptor < 0) {
        // A failure to create the folder is the earlier cause, so it is reported before that of
        // open.
        const std::string reason = error ? error.message() : std::strerror(errno);
        throw ContentError(fmt::format("{}: cannot use this data folder: {}", folder.string(), reason));
    }
    // Does not wait. Only a lock held elsewhere is refused, even one held by another Platform in
    // this process; where locking itself fails for another reason, the game goes on.
    if (flock(descriptor, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
        close(descriptor);
        throw ContentError(fmt::format("The game is already running on the data folder {}", folder.string()));
    }
    return descriptor;
}

bool IsSafeToOpen(const std::string& address) {
    const auto hasScheme = [&](const char* scheme) {
        return address.size() > std::strlen(scheme) && strncasecmp(address.c_str(), scheme, std::strlen(scheme)) == 0;
    };
    return (hasScheme("http://") || hasScheme("https://") || hasScheme("mailto:")) &&
           std::none_of(address.begin(), address.end(), [](unsigned char c) { return c < ' ' || c == 0x7f; });
}

}  // namespace

// _options must stay declared before _lockedFolder, because members are set in that order and
// LockFolder reads the moved options.
Platform::Platform(PlatformOptions options)
    : _options(std::move(options)), _lockedFolder(LockFolder(_options.dataFolder)) {
    instance = this;
}

Platform::~Platform() {
    if (_lockedFolder >= 0) close(_lockedFolder);
}

std::filesystem::path Platform::DefaultDataFolder() {
    const std::filesystem::path dataHome = Environment("XDG_DATA_HOME");
    // An unset or relative XDG_DATA_HOME falls back to .local/share in the home folder.
    if (dataHome.is_absolute()) return dataHome / "tarnholt";
    return std::filesystem::path(Environment("HOME")) / ".local" / "share" / "tarnholt";
}

void Platform::ShowMessageBox(const std::string& title, const std::string& text) {
    const std::string_view driver = Environment("SDL_VIDEODRIVER");
    if (driver == "offscreen" || driver == "dummy") return;
    if (Environment("DISPLAY").empty() && Environment("WAYLAND_DISPLAY").empty()) return;
    SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, title.c_str(), text.c_str(), nullptr);
}

bool Platform::OpenAddress(const std::string& address) {
    if (address.empty()) return false;
    if (!IsSafeToOpen(address)) {
        Log::Warning("Refused to open an address that is not http, https or mailto");
        return false;
    }
    // Headless skips the SDL call but still records the address and returns true.
    if (!IsHeadless() && SDL_OpenURL(address.c_str()) != 0) {
        Log::Warning("Could not open an address: {}", SDL_GetError());
        return false;
    }
    _openedAddresses.push_back(address);
    return true;
}

void Platform::SetPaused(bool paused) {
    // The new state is stored before the signal, so a listener that asks IsPaused gets it. Setting
    // the same state again raises nothing.
    if (std::exchange(_isPaused, paused) != paused) OnPauseChanged.Raise(paused);
}

void Platform::SetClipboard(const std::string& text) {
    _clipboard = text;
    if (!IsHeadless()) SDL_SetClipboardText(text.c_str());
}

std::string Platform::GetClipboard() const {
    if (IsHeadless()) return _clipboard;
    // SDL allocates the text, and the caller must free it with SDL_free.
    const std::unique_ptr<char, decltype(&SDL_free)> text(SDL_GetClipboardText(), SDL_free);
    return text ? text.get() : "";
}

const std::string& Platform::DeviceId() {
    if (!_deviceId.empty()) return _deviceId;

    const std::filesystem::path file = DataFolder() / "device_id";
    _deviceId = ReadFile(file).value_or("");
    // A file that is missing, cut short or edited gives a new id; even a line break at the end
    // makes 33 characters and fails.
    if (_deviceId.size() != DEVICE_ID_LENGTH || _deviceId.find_first_not_of("0123456789abcdef") != std::string::npos) {
        std::random_device random;
        // Four 32-bit numbers of eight digits each make 32. The padding matters: 10 becomes
        // "0000000a".
        _deviceId = fmt::format("{:08x}{:08x}{:08x}{:08x}", random(), random(), random(), random());
        // If this fails, the id still holds until the program ends, and the next start makes
        // another.
        if (!WriteFile(file, _deviceId)) Log::Warning("Could not write {}", file.string());
    }
    return _deviceId;
}

DeviceInfo Platform::Device() {
    utsname system{};
    // Zeroed first, so that a failed uname leaves empty strings.
    uname(&system);
    return {system.machine, fmt::format("{} {}", system.sysname, system.release), SDL_GetPlatform()};
}

std::string Platform::SystemLanguage() const {
    if (IsHeadless()) return "en";
    // The whole list is one allocation, freed once. Its first entry is the user's first choice.
    const std::unique_ptr<SDL_Locale, decltype(&SDL_free)> locales(SDL_GetPreferredLocales(), SDL_free);
    const std::string language = locales && locales->language ? locales->language : "";
    // The "C" and "POSIX" locales name no language.
    return language.size() == 2 || language.size() == 3 ? language : "en";
}

}  // namespace tarnholt
