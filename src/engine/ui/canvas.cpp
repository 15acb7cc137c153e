/*
 * Keeps the list of enabled canvases and derives their shared coordinate space from the current
 * screen size.
 */
#include "engine/ui/canvas.h"

#include <algorithm>

#include "engine/render/screen.h"

namespace tarnholt {
namespace {

/// Every canvas takes itself off when it is disabled, so nothing outlives the engine.
std::vector<Canvas*> runningCanvases;

}  // namespace

std::vector<Canvas*> Canvas::All() {
    // A sorted copy, so canvases may come and go while a caller walks it. Equal orders stay in the
    // order of enabling.
    std::vector<Canvas*> sorted = runningCanvases;
    std::stable_sort(sorted.begin(), sorted.end(), [](auto* a, auto* b) { return a->sortingOrder < b->sortingOrder; });
    return sorted;
}

float Canvas::PixelsPerUnit() {
    const Vec2 ratio = Vec2(Screen::instance->Size()) / DESIGN_SIZE;
    // The smaller ratio keeps the whole design visible: 1600 x 1200 pixels give 2 pixels per unit
    // and a canvas of 800 x 600.
    return std::min(ratio.x, ratio.y);
}

Vec2 Canvas::Size() { return Vec2(Screen::instance->Size()) / PixelsPerUnit(); }

Affine Canvas::ToScreen() {
    return Affine::Compose(Vec2(Screen::instance->Size()) / 2.f, 0, {PixelsPerUnit(), -PixelsPerUnit()});
}

void Canvas::OnCreate() {
    Object().size = Size();
    Screen::instance->OnResized.Connect(this, [this] { Object().size = Size(); });
}

void Canvas::OnEnable() { runningCanvases.push_back(this); }

void Canvas::OnDisable() { std::erase(runningCanvases, this); }

}  // namespace tarnholt
