#include "drive/gallery/layout_audit.h"

#include <fmt/core.h>

#include "drive/visible.h"
#include "engine/ui/canvas.h"
#include "engine/ui/label.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/text_field.h"
#include "ui/framework/ui_behaviour.h"
#include "ui/theme/style.h"

namespace tarnholt {
namespace {

constexpr float TOLERANCE = 0.6f;
constexpr float FAINTEST_SEEN = 0.2f;
/// The share of the font size above and below a line that holds no ink.
constexpr float LEADING = 0.2f;

/// What an object takes from those above it.
struct Surroundings {
    Rect view;
    float alpha = 1;
    bool isClipped = false;
    bool floats = false;
};

/// A text or a control, with the part of it that is in view, in canvas space.
struct Sighting {
    const GameObject* object;
    Rect seen;
    bool takesRoom = false;
    std::vector<std::string> faults;
};

Rect WholeScreen() { return Rect::Around({}, Canvas::Size()); }

bool LeavesScreen(const Rect& rect, const Surroundings& around) {
    const Rect screen = WholeScreen().Grown(Vec2(TOLERANCE));
    return !around.isClipped && !(screen.Contains(rect.min) && screen.Contains(rect.max));
}

Sighting SightText(const Label& label, const Surroundings& around) {
    const GameObject& object = label.Object();
    const TextLayout& layout = label.Layout();
    const Affine toCanvas = object.LocalToWorld();
    const Rect ink = toCanvas.Apply(layout.Bounds(object.LocalRect()).Grown({0, -layout.FontSize() * LEADING}));
    const bool isTurned = std::abs(toCanvas.x.y) > 0.01f;

    Sighting text{&object, ink.Intersection(around.view), !around.floats && !isTurned};
    const bool isPlayers = object.Get<PlayersText>() || object.GetInParent<TextField>();
    if (layout.IsCut() && !isPlayers) text.faults.push_back(fmt::format("\"{}\" is cut", label.Text()));
    if (LeavesScreen(ink, around)) text.faults.push_back(fmt::format("\"{}\" leaves the screen", label.Text()));
    return text;
}

Sighting SightControl(const PointerHandler& handler, const Surroundings& around) {
    const GameObject& object = handler.Object();
    Sighting control{&object, object.WorldRect().Intersection(around.view)};
    const Vec2 target = object.LocalToWorld().Apply(handler.HitRect()).Size();
    if (std::min(target.x, target.y) < Theme::TOUCH_TARGET - TOLERANCE) {
        control.faults.push_back(fmt::format("the touch target is only {:.0f} x {:.0f}", target.x, target.y));
    }
    if (LeavesScreen(object.WorldRect(), around)) control.faults.emplace_back("the control leaves the screen");
    return control;
}

void Survey(const GameObject& object, Surroundings around, std::vector<Sighting>& sightings) {
    around.alpha *= object.alpha;
    around.floats |= object.ignoresPointer;
    if (!object.IsActiveSelf() || object.IsBeingDestroyed() || around.alpha < FAINTEST_SEEN) return;

    if (object.Get<Blocker>()) {
        const Rect cover = object.WorldRect();
        std::erase_if(sightings, [&cover](const Sighting& below) { return cover.Overlaps(below.seen); });
    } else if (const auto* handler = object.Get<PointerHandler>(); handler && !around.floats) {
        sightings.push_back(SightControl(*handler, around));
    }
    if (const Label* label = object.Get<Label>(); label && !label->Text().empty()) {
        sightings.push_back(SightText(*label, around));
    }

    if (object.clipsChildren) {
        around.view = around.view.Intersection(object.WorldRect());
        around.isClipped = true;
    }
    for (const auto& child : object.Children()) Survey(*child, around, sightings);
}

bool Collide(const Sighting& a, const Sighting& b) {
    const Vec2 shared = a.seen.Intersection(b.seen).Size();
    return a.takesRoom && b.takesRoom && shared.x > TOLERANCE && shared.y > TOLERANCE;
}

}  // namespace

std::vector<std::string> AuditLayout() {
    std::vector<Sighting> sightings;
    for (const Canvas* canvas : Canvas::All()) Survey(canvas->Object(), {WholeScreen()}, sightings);

    std::vector<std::string> faults;
    for (auto one = sightings.begin(); one != sightings.end(); ++one) {
        for (auto earlier = sightings.begin(); earlier != one; ++earlier) {
            if (Collide(*one, *earlier)) one->faults.push_back("the text overlaps " + PathOf(*earlier->object));
        }
        for (const std::string& fault : one->faults) faults.push_back(PathOf(*one->object) + ": " + fault);
    }
    return faults;
}

}  // namespace tarnholt
