/*
 * Takes the loading screen itself, then runs the other sets in turn; only ShootWindows, run last,
 * decides the result, while the others throw on failure.
 */
#include "drive/gallery/gallery.h"

#include "drive/driver.h"
#include "drive/gallery/battle_pictures.h"

namespace tarnholt {
namespace {

void ShootLoadingScreen(const Gallery& gallery) {
    if (!gallery.Wants("loading")) return;
    Driver driver(gallery.options);
    driver.Wait(7);
    driver.SaveShot(gallery.folder / "loading.png");
}

}  // namespace

bool RunGallery(const Gallery& gallery) {
    ShootLoadingScreen(gallery);
    ShootBattles(gallery);
    ShootEffects(gallery);
    ShootFigures(gallery);
    return ShootWindows(gallery);
}

}  // namespace tarnholt
