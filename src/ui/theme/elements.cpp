/*
 * Makes the basic objects of a window: groups, stacks, grids, pictures, labels and endless
 * motions. New children come from AddGroup, directly or through another function here, and
 * components are then put on what it returns. Panels, plates and rays go through AddImage, and a
 * tag is a plate with an AddText label. MakePulse and MakeSpin only supply the function that
 * MakeLoop runs through an Animator.
 */
#include "ui/theme/elements.h"

#include "core/localization/localization_text.h"
#include "engine/animation/animator.h"
#include "engine/ui/layout.h"
#include "ui/framework/ui_behaviour.h"

namespace tarnholt::Theme {
namespace {

constexpr float PLATE_CORNER = 6;
constexpr float RAYS_PERIOD = 24;

GameObject& AddStack(GameObject& object, StackLayout::Axis axis, float gap, Vec2 alignment) {
    object.Add<StackLayout>(axis, gap).alignment = alignment;
    return object;
}

// Leaves the choice of text component to the caller: LocalizationText or VerbatimText is the whole
// difference between AddText and AddVerbatim.
Label& AddLabel(GameObject& object, std::string text, const Lettering& lettering) {
    return object.Add<Label>(std::move(text), lettering.style, lettering.color);
}

}  // namespace

GameObject& AddGroup(GameObject& parent, std::string name, const Spot& spot) {
    return spot.ApplyTo(parent.AddChild(std::move(name)));
}

GameObject& AddRow(GameObject& parent, std::string name, const Spot& spot, float gap, Vec2 alignment) {
    return AddStack(AddGroup(parent, std::move(name), spot), StackLayout::Axis::ROW, gap, alignment);
}

GameObject& AddColumn(GameObject& parent, std::string name, const Spot& spot, float gap, Vec2 alignment) {
    return AddStack(AddGroup(parent, std::move(name), spot), StackLayout::Axis::COLUMN, gap, alignment);
}

GameObject& AddGrid(GameObject& parent, std::string name, const Spot& spot, Vec2 cell, float gap, int columns) {
    return AddGroup(parent, std::move(name), spot).Add<GridLayout>(cell, Vec2(gap), columns).Object();
}

GameObject& AddPanel(GameObject& parent, std::string name, const Spot& spot, Material material) {
    // Indexed by Material, so the order must match the enum: INSET is 3 and picks
    // "ui/panel_inset". A new material needs a sprite here too, or the index runs past the array.
    constexpr const char* SPRITES[] = {"ui/panel_steel", "ui/panel_paper", "ui/panel_canvas", "ui/panel_inset"};
    return AddImage(parent, std::move(name), spot, SPRITES[static_cast<int>(material)], Image::Mode::SLICED).Object();
}

Image& AddImage(GameObject& parent, std::string name, const Spot& spot, std::string_view sprite, Image::Mode mode) {
    Image& image = AddGroup(parent, std::move(name), spot).Add<Image>();
    image.mode = mode;
    if (!sprite.empty()) image.SetSprite(sprite);
    return image;
}

Image& AddSolid(GameObject& parent, std::string name, const Spot& spot, Color color) {
    return AddGroup(parent, std::move(name), spot).Add<Image>(color);
}

Image& AddPlate(GameObject& parent, std::string name, const Spot& spot, Color color) {
    Image& plate = AddImage(parent, std::move(name), spot, "ui/plate", Image::Mode::SLICED);
    plate.border = PLATE_CORNER;
    plate.color = color;
    return plate;
}

Image& AddRays(GameObject& parent, std::string name, const Spot& spot, Color color) {
    // The named group keeps the spot while its child "Light" turns. The caller gets the child's
    // image, so moving the whole effect means moving its parent.
    Image& rays = AddImage(AddGroup(parent, std::move(name), spot), "Light", Fill(), "ui/light_rays");
    rays.color = color;
    rays.glow = 0.4f;
    MakeSpin(rays.Object(), RAYS_PERIOD);
    return rays;
}

Label& AddText(GameObject& parent, std::string name, const Spot& spot, std::string text, const Lettering& lettering) {
    Label& label = AddLabel(AddGroup(parent, std::move(name), spot), std::move(text), lettering);
    label.Object().Add<LocalizationText>();
    return label;
}

Label& AddVerbatim(GameObject& parent, std::string name, const Spot& spot, std::string text,
                   const Lettering& lettering) {
    Label& label = AddLabel(AddGroup(parent, std::move(name), spot), std::move(text), lettering);
    label.Object().Add<VerbatimText>();
    return label;
}

Label& AddTag(GameObject& parent, std::string name, const Spot& spot, std::string text, Color color) {
    GameObject& plate = AddPlate(parent, std::move(name), spot, color).Object();
    return AddText(plate, "Text", Fill(4, 0, 4, 0), std::move(text), INK_LABEL.Sized(14).Tinted(Palette::CREAM));
}

void MakeLoop(GameObject& object, float period, std::function<void(float)> apply) {
    // Each call adds an Animator of its own. `apply` should give the same picture at 0 and at 1,
    // or the motion jumps when the clip starts again.
    auto& animator = object.Add<Animator>(Clock::REAL);
    animator.defaultClip = "loop";
    animator.AddClip("loop", {.duration = period, .apply = std::move(apply), .loop = true}).SetTrigger("loop");
}

void MakePulse(GameObject& object, float swell, float period) {
    // The cosine gives scale 1 at both ends of the period and the peak halfway: with a swell of
    // 0.08, t = 0.5 gives 1.08. It overwrites the scale, so a value set elsewhere is lost.
    MakeLoop(object, period,
             [&object, swell](float t) { object.scale = Vec2(1 + swell * (1 - std::cos(2 * PI * t)) / 2); });
}

void MakeSpin(GameObject& object, float period) {
    // A quarter of the period gives -90, and -360 looks the same as 0, so the loop has no seam.
    // Any other rotation of the object is overwritten.
    MakeLoop(object, period, [&object](float t) { object.rotation = -360 * t; });
}

}  // namespace tarnholt::Theme
