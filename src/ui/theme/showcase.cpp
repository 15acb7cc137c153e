/*
 * Builds a display niche from a plate, a tinted and clipped background with turning rays, and a
 * picture that bobs on a MakeLoop motion.
 */
#include "ui/theme/showcase.h"

namespace tarnholt::Theme {
namespace {

constexpr float RIM = 3;
constexpr float FLOAT_PERIOD = 3;
constexpr float FLOAT_HEIGHT = 2.5f;

}  // namespace

Showcase AddShowcase(GameObject& parent, const Spot& spot, std::string_view sprite, Color color) {
    GameObject& niche = AddPlate(parent, "Showcase", spot, Palette::INK).Object();
    Image& light = AddImage(niche, "BG", Fill(RIM), "ui/niche", Image::Mode::STRETCH);
    light.color = color;
    light.Object().clipsChildren = true;
    // A square wider than the diagonal covers the niche at every angle: 30 x 40 gives 50 * 1.1 =
    // 55. Clipping cuts the overhang.
    const float reach = Length(spot.size) * 1.1f;
    AddRays(light.Object(), "Rays", Sized(reach, reach), Palette::CREAM.WithAlpha(0.45f));

    Image& picture = AddImage(niche, "Image", Fill(12), sprite);
    GameObject& object = picture.Object();
    MakeLoop(object, FLOAT_PERIOD, [&object](float t) { object.position.y = FLOAT_HEIGHT * std::sin(2 * PI * t); });
    return {light, picture};
}

}  // namespace tarnholt::Theme
