#pragma once

#include <memory>
#include <string>

namespace tarnholt {

/// The flags of ClosableWindowOptions in short, for launchers: `Show::BG | Show::BACK`.
namespace Show {
constexpr unsigned PLAIN = 0, BG = 1, BACK = 2, HOME = 4, CASH = 8, COIN = 16, FUEL = 32, TRUCK = 64, OVER = 128,
                   POPUP = 256;
constexpr unsigned NAVIGATION = BACK | HOME;
constexpr unsigned RESOURCES = CASH | COIN | FUEL;
}  // namespace Show

/// How a window is shown, and which of the shared chrome it wants. A window that needs data has a record derived from
/// this one.
struct ClosableWindowOptions {
    virtual ~ClosableWindowOptions() = default;

    /// For the shared title; empty leaves it as it is.
    std::string title;
    /// When false, the window waits until the one queued before it has closed.
    bool noQueue = false;
    /// The cache name: a window that has one is created once, and kept when it closes.
    std::string singleton;
    bool showBG = false;
    /// Either button puts the window on the back stack.
    bool showBackButton = false;
    bool showHomeButton = false;
    bool showCashResourcePanel = false;
    bool showCoinResourcePanel = false;
    bool showFuelResourcePanel = false;
    /// The chrome stays as the window below has set it.
    bool isOverAnotherWindow = false;
    bool showTruckContainer = false;
    bool popupOverlay = false;

    void SetFlags(unsigned flags);
    bool JoinsBackStack() const { return showBackButton || showHomeButton; }
};

using WindowOptions = std::shared_ptr<const ClosableWindowOptions>;

/// The options of a window that is shown at once.
template <typename Options = ClosableWindowOptions>
std::shared_ptr<Options> MakeOptions(unsigned flags = Show::PLAIN, std::string cacheName = {}) {
    auto options = std::make_shared<Options>();
    options->noQueue = true;
    options->singleton = std::move(cacheName);
    options->SetFlags(flags);
    return options;
}

}  // namespace tarnholt
