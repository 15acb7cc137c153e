/*
 * Examines every sprite in the library in two ways. Its SVG text is searched for elements that the
 * rasteriser ignores, and a small trial drawing shows whether anything is visible at all. Findings
 * for one sprite can add up, since a hit in the first test does not end the second.
 */
#include <fmt/core.h>

#include <algorithm>

#include "drive/check/check.h"
#include "engine/base/content_error.h"
#include "engine/render/bitmap.h"
#include "engine/render/sprite.h"

namespace tarnholt {
namespace {

constexpr int TRIAL_WIDTH = 48;
/// The rasteriser passes over these without a word.
constexpr const char* UNSUPPORTED[] = {"<text",   "<use",     "<clipPath", "<mask",
                                       "<filter", "<pattern", "<style",    "<image"};

void CheckSprite(const Sprite& sprite, Problems& problems) {
    for (const char* element : UNSUPPORTED) {
        if (sprite.Svg().find(element) == std::string::npos) continue;
        problems.push_back(fmt::format("sprite {}: {}> cannot be drawn", sprite.Name(), element));
    }
    const Bitmap trial = sprite.Rasterise(TRIAL_WIDTH);
    if (std::none_of(trial.Pixels().begin(), trial.Pixels().end(), [](Pixel pixel) { return pixel.a > 0; })) {
        problems.push_back(fmt::format("sprite {}: it draws nothing", sprite.Name()));
    }
}

}  // namespace

void CheckSprites(Problems& problems) {
    for (const std::string& name : SpriteLibrary::instance->Names()) {
        try {
            // The try block sits inside the loop, so a sprite that throws costs only its own
            // remaining tests.
            CheckSprite(SpriteLibrary::instance->Get(name), problems);
        } catch (const ContentError& error) {
            problems.push_back(error.what());
        }
    }
}

}  // namespace tarnholt
