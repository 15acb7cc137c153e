/*
 * Spreads a launcher's bit flags over the separate booleans; a bit that is left out sets its
 * option to false.
 */
#include "ui/framework/closable_window_options.h"

namespace tarnholt {

// With 3, which is BG | BACK, only showBG and showBackButton come out true.
void ClosableWindowOptions::SetFlags(unsigned flags) {
    showBG = flags & Show::BG;
    showBackButton = flags & Show::BACK;
    showHomeButton = flags & Show::HOME;
    showCashResourcePanel = flags & Show::CASH;
    showCoinResourcePanel = flags & Show::COIN;
    showFuelResourcePanel = flags & Show::FUEL;
    showTruckContainer = flags & Show::TRUCK;
    isOverAnotherWindow = flags & Show::OVER;
    popupOverlay = flags & Show::POPUP;
}

}  // namespace tarnholt
