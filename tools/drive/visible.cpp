/*
 * Looks up objects by name, works out where they lie on the screen and finds a pixel where a tap
 * would reach them. Searches and descriptions walk down from the canvases and drop a whole subtree
 * at its first hidden object, so checking each object's own state on the way is enough. Visible
 * rectangles go the other way, climbing through the parents to apply their clips. Nothing is
 * cached, so an answer holds only for the scene as it was at the call.
 */
#include "drive/visible.h"

#include <fmt/core.h>

#include <algorithm>
#include <span>

#include "engine/render/screen.h"
#include "engine/ui/canvas.h"
#include "engine/ui/event_system.h"
#include "engine/ui/label.h"

namespace tarnholt {
namespace {

bool IsShown(const GameObject& object) {
    return object.IsActiveSelf() && object.alpha > 0 && !object.IsBeingDestroyed();
}

/// A mere holder has no size, and counts as visible for the sake of what it holds.
bool IsInView(const GameObject& object) { return PixelRect(object).IsEmpty() || !VisiblePixelRect(object).IsEmpty(); }

// The quotes stay in their step, since Collect tells a text from a name by the leading quote. A
// slash between quotes does not split: Shop/"1/2" gives the steps Shop and "1/2".
std::vector<std::string> SplitPath(const std::string& name) {
    std::vector<std::string> steps(1);
    bool quoted = false;
    for (const char letter : name) {
        quoted ^= letter == '"';
        letter == '/' && !quoted ? void(steps.emplace_back()) : steps.back().push_back(letter);
    }
    return steps;
}

/// A line break is written as \n, here and in scripts.
std::string QuotedText(const GameObject& object) {
    const Label* label = object.Get<Label>();
    if (!label || label->Text().empty()) return {};
    std::string quoted = "\"";
    for (const char letter : label->Text()) quoted += letter == '\n' ? "\\n" : std::string(1, letter);
    return quoted + '"';
}

// The span is passed by value, so a step used up here is used up for this object's descendants but
// not for its siblings. The last step is never used up, so a match inside another match is found
// too.
void Collect(const GameObject& object, std::span<const std::string> steps, std::vector<const GameObject*>& found) {
    if (!IsShown(object)) return;
    if (steps.front() == (steps.front().starts_with('"') ? QuotedText(object) : object.name)) {
        steps.size() == 1 ? found.push_back(&object) : void(steps = steps.subspan(1));
    }
    for (const auto& child : object.Children()) Collect(*child, steps, found);
}

void Describe(const GameObject& object, int depth, bool brief, std::string& text) {
    if (!IsShown(object) || !IsInView(object)) return;
    const std::string quoted = QuotedText(object);
    const bool listed = !brief || !quoted.empty() || object.Get<PointerHandler>() || object.name.ends_with("Window");
    if (listed) {
        const Rect rect = PixelRect(object);
        text += fmt::format("{:{}}{}{}{}  [{:.0f},{:.0f} {:.0f}x{:.0f}]\n", "", depth * 2, object.name,
                            quoted.empty() ? "" : " ", quoted, rect.min.x, rect.min.y, rect.Size().x, rect.Size().y);
    }
    // The depth grows only if this object was listed; in the brief form the children of a skipped
    // object take its place in the indentation.
    for (const auto& child : object.Children()) Describe(*child, depth + listed, brief, text);
}

}  // namespace

std::vector<const GameObject*> FindShown(const std::string& name) {
    const std::vector<std::string> steps = SplitPath(name);
    std::vector<const GameObject*> found;
    for (const Canvas* canvas : Canvas::All()) Collect(canvas->Object(), steps, found);
    // Collect adds parents before children and earlier siblings before later ones, so the order is
    // turned round to put the topmost first.
    std::reverse(found.begin(), found.end());
    return found;
}

std::vector<const GameObject*> FindVisible(const std::string& name) {
    std::vector<const GameObject*> found = FindShown(name);
    std::erase_if(found, [](const GameObject* object) { return !IsInView(*object); });
    return found;
}

Rect PixelRect(const GameObject& object) { return Canvas::ToScreen().Apply(object.WorldRect()); }

Rect VisiblePixelRect(const GameObject& object) {
    Rect rect = PixelRect(object).Intersection({{}, Screen::instance->Size()});
    for (const GameObject* parent = object.Parent(); parent; parent = parent->Parent()) {
        if (parent->clipsChildren) rect = rect.Intersection(PixelRect(*parent));
    }
    return rect;
}

std::optional<Vec2> TapPoint(const GameObject& object) {
    const Rect rect = VisiblePixelRect(object);
    // Only a negative extent ends the search. A rectangle of zero size goes on, with all the
    // shares falling on one point.
    if (rect.Size().x < 0 || rect.Size().y < 0) return std::nullopt;
    // A tap on a label may hit the button around it, which is not within the label; this handler
    // lets such a hit count.
    const auto* own = object.GetInParent<PointerHandler>();

    for (const Vec2 share :
         {Vec2{0.5f, 0.5f}, {0.25f, 0.5f}, {0.75f, 0.5f}, {0.5f, 0.15f}, {0.5f, 0.85f}, {0.05f, 0.05f}}) {
        const GameObject* hit = EventSystem::HitTest(rect.At(share));
        if (!hit || !(hit->IsWithin(object) || (own && hit == &own->Object()))) continue;
        bool reacts = true;
        // A single parent that is not interactable rules the point out, even if the hit object
        // itself is.
        for (const GameObject* group = hit; group; group = group->Parent()) reacts &= group->interactable;
        if (reacts) return rect.At(share);
    }
    return std::nullopt;
}

std::string PathOf(const GameObject& object) {
    return object.Get<Canvas>() || !object.Parent() ? object.name : PathOf(*object.Parent()) + "/" + object.name;
}

std::string DescribeVisible(bool brief) {
    std::string text;
    for (const Canvas* canvas : Canvas::All()) Describe(canvas->Object(), 0, brief, text);
    return text;
}

}  // namespace tarnholt
