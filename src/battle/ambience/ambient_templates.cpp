/*
 * Builds the ambient objects that DynamicsHelperCtrl puts on the stage: a bird, rain, blown leaves
 * and distant smoke. Each builder fills an empty root with a controller, pictures or an effect,
 * and draw orders, and returns the root. GetDynamicsItemPrefabByName pairs the builders with
 * names. Nothing moves until the caller has instantiated the template and set up its controller or
 * place.
 */
#include <array>

#include "battle/ambience/ambient_items.h"
#include "battle/ambience/layer_renderers.h"
#include "battle/ambience/scenery.h"
#include "battle/draw_order.h"
#include "battle/effects/effect_library.h"
#include "engine/animation/animator.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_renderer.h"

namespace tarnholt {
namespace {

// The second picture serves on the way back as well, so three pictures make a loop of four steps.
constexpr std::array WING_BEAT{"scenery/bird_1", "scenery/bird_2", "scenery/bird_3", "scenery/bird_2"};
// Drawn once for each bird as it is built, so the birds of one flight need not beat in step.
constexpr FloatRange WING_BEAT_TIME{0.38f, 0.52f};
constexpr FloatRange BIRD_SPEED{0.011f, 0.016f};
/// The farthest landscape layer's, behind which the smoke rises.
constexpr float SMOKE_VELOCITY = 0.25f;

GameObject& BuildBird(GameObject& root) {
    BirdItemCtrl& bird = root.Add<BirdItemCtrl>();
    bird.speedMin = BIRD_SPEED.min;
    bird.speedMax = BIRD_SPEED.max;
    bird.Container = &root.AddChild("Container");

    SpriteRenderer& picture = bird.Container->Add<SpriteRenderer>(WING_BEAT.front());
    picture.sortingOrder = DrawOrder::GROUND_MARKS;
    const auto beat = [&picture](float progress) {
        // Progress 0.6 gives 2.4 and so frame 2, "bird_3". Progress 1 gives 4, which the remainder
        // brings back to frame 0 instead of reading past the end.
        const auto frame = static_cast<size_t>(progress * WING_BEAT.size()) % WING_BEAT.size();
        picture.sprite = &SpriteLibrary::instance->Get(WING_BEAT[frame]);
    };
    Animator& wings = bird.Container->Add<Animator>();
    wings.defaultClip = "fly";
    wings.AddClip("fly",
                  {.duration = WING_BEAT_TIME.Draw(Random::Cosmetic()), .apply = beat, .loop = true, .onEnd = {}});
    return root;
}

/// What the light of a rainy day leaves of the colours below the rain.
constexpr Color RAIN_LIGHT = Color::Hex(0x1f2a33).WithAlpha(0.3f);
/// Behind the rain, which is drawn at the same order.
constexpr float VEIL_DEPTH = 1;

// Shared by rain and leaves, which is why a leaf item carries a RainItemCtrl too.
GameObject& BuildWeather(GameObject& root, std::string_view effect) {
    root.Add<RainItemCtrl>();
    EffectLibrary::Get(effect).AddTo(root).sortingOrder = DrawOrder::WEATHER;
    return root;
}

/// Rain brings its own sky: a low deck of cloud over the background's, with no sun, and a dimmer light on the field.
GameObject& BuildRain(GameObject& root) {
    BuildWeather(root, "Rain");
    auto& overcast = root.AddChild("Overcast").Add<TileRenderer>(SpriteLibrary::instance->Get("scenery/overcast_sky"));
    overcast.sortingOrder = DrawOrder::OVERCAST;
    overcast.reachesUp = true;
    GameObject& veil = root.AddChild("Veil");
    veil.position.z = VEIL_DEPTH;
    auto& dimming = veil.Add<TileRenderer>(SpriteLibrary::instance->Get("scenery/overcast_veil"));
    dimming.sortingOrder = DrawOrder::WEATHER;
    dimming.color = RAIN_LIGHT;
    // The veil must dim a tall view to both edges, whereas the cloud deck is carried on upwards
    // alone.
    dimming.reachesUp = dimming.reachesDown = true;
    return root;
}

GameObject& BuildSmoke(GameObject& root) {
    // DistantItemCtrl sits on a child, so the root stays free for StartDistantSmoke to move to a
    // smoke point.
    GameObject& plume = root.AddChild("Plume");
    plume.Add<DistantItemCtrl>().relativeVelocity = SMOKE_VELOCITY;
    EffectLibrary::Get("DistantSmoke").AddTo(plume).sortingOrder = DrawOrder::DISTANT_SMOKE;
    return root;
}

}  // namespace

Prefab<GameObject> GetDynamicsItemPrefabByName(std::string_view name) {
    const Prefab<GameObject> templates[] = {
        {"BirdItem", BuildBird},
        {"RainItem", BuildRain},
        {"LeafItem", [](GameObject& root) -> GameObject& { return BuildWeather(root, "Leaves"); }},
        {"SmokeItem", BuildSmoke},
    };
    const auto* found = std::ranges::find(templates, name, &Prefab<GameObject>::name);
    // Returned by value, because the table ends with the call.
    return found != std::end(templates) ? *found : Prefab<GameObject>{};
}

}  // namespace tarnholt
