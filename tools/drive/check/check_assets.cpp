/*
 * Loads content through the game's own libraries and builders and drops the results, so a file
 * that cannot be loaded shows up as an exception. TryLoading wraps each name on its own, which
 * lets one bad file cost one problem and not the rest of its kind. What is built hangs under a
 * temporary bench object, which is destroyed before the sounds are checked. Sounds are judged by
 * return values instead of exceptions.
 */
#include <fmt/core.h>

#include <algorithm>

#include "battle/ambience/scenery.h"
#include "battle/ambience/stage_item_bg_prefab_ctrl.h"
#include "battle/effects/effect_templates.h"
#include "battle/figures/figure_armature.h"
#include "battle/figures/figure_templates.h"
#include "battle/stage/stage_templates.h"
#include "core/sound/sound_controller.h"
#include "drive/check/check.h"
#include "engine/animation/rig.h"
#include "engine/animation/rig_library.h"
#include "engine/audio/audio_device.h"
#include "engine/audio/wave_file.h"
#include "engine/engine.h"
#include "engine/platform/assets.h"
#include "engine/render/bitmap.h"
#include "engine/render/sprite.h"

namespace tarnholt {
namespace {

constexpr int TRIAL_WIDTH = 48;
/// The rasteriser passes over these without a word.
constexpr const char* UNSUPPORTED[] = {"<text",   "<use",     "<clipPath", "<mask",
                                       "<filter", "<pattern", "<style",    "<image"};

void CheckSprite(const Sprite& sprite, Problems& problems) {
    // The elements lack their closing bracket so that "<use" also matches a tag with attributes;
    // the message adds it. Each kind is reported once per sprite, however often it occurs.
    for (const char* element : UNSUPPORTED) {
        if (sprite.Svg().find(element) == std::string::npos) continue;
        problems.push_back(fmt::format("sprite {}: {}> cannot be drawn", sprite.Name(), element));
    }
    const Bitmap trial = sprite.Rasterise(TRIAL_WIDTH);
    // One pixel with an alpha above 0 is enough to pass.
    if (std::none_of(trial.Pixels().begin(), trial.Pixels().end(), [](Pixel pixel) { return pixel.a > 0; })) {
        problems.push_back(fmt::format("sprite {}: it draws nothing", sprite.Name()));
    }
}

void LoadEveryLook(const Rig& rig) {
    // The looks are fetched only for the error that a bad one may throw. The first throw skips the
    // armies after it, and in CheckAssets also the figure of that rig.
    for (const char* army : ARMIES) RigLibrary::instance->GetLook(rig, army);
}

/// A sound that is missing or cannot be decoded is only logged while playing, and then stays silent.
void CheckSounds(Problems& problems) {
    const std::vector<std::string> files = Assets::instance->List("sounds", ".wav");
    for (const std::string& name : files) {
        // Without a sound card the game reads only a sound's header, so its samples are decoded here.
        const bool decodes = LoadWave(Assets::instance->Path(fmt::format("sounds/{}.wav", name))) != nullptr;
        if (!AudioDevice::instance->GetClip(name) || !decodes) {
            problems.push_back(fmt::format("sound {}: it cannot be played", name));
        }
    }
    // The loop above sees only files that exist, so names fixed in the code need this search to
    // show up as missing.
    for (const std::string_view name : SoundController::FIXED_CLIPS) {
        if (std::ranges::find(files, name) == files.end())
            problems.push_back(fmt::format("sound {}: it is missing", name));
    }
}

}  // namespace

void CheckAssets(Problems& problems) {
    const auto loadEach = [&](const std::vector<std::string>& names,
                              const std::function<void(const std::string&)>& load) {
        for (const std::string& name : names) TryLoading(problems, [&] { load(name); });
    };
    const auto filesIn = [](const char* folder) { return Assets::instance->List(folder, ".json"); };
    GameObject& bench = Engine::instance->Root().AddChild("Bench", false);

    loadEach(SpriteLibrary::instance->Names(),
             [&](auto& name) { CheckSprite(SpriteLibrary::instance->Get(name), problems); });
    loadEach(RigLibrary::instance->Names(), [&](auto& name) {
        LoadEveryLook(RigLibrary::instance->Get(name));
        BuildSkeletalFigure(name, bench.AddChild(name));
    });
    loadEach(filesIn("effects"), [&](auto& name) { BuildEffect(name, bench.AddChild(name)); });
    loadEach(filesIn("projectiles"), [&](auto& name) { BuildProjectile(name, bench.AddChild(name)); });
    loadEach(filesIn("stages"), [&](auto& name) { AddStage(bench, name, false); });
    for (const auto& background : BackgroundTemplates())
        TryLoading(problems, [&] { background.Instantiate(bench, false); });
    bench.Destroy();
    CheckSounds(problems);
}

}  // namespace tarnholt
