/*
 * Plays every effect of the library at one spot far from the battlefield and pastes its moments
 * into numbered sheets, one effect to a row. A single driver and camera serve all the sheets, and
 * ShootRow steps the game between renders, so each row takes 58 frames.
 */
#include <fmt/core.h>

#include "battle/effects/effect_library.h"
#include "drive/driver.h"
#include "drive/gallery/battle_pictures.h"
#include "drive/gallery/gallery.h"
#include "engine/engine.h"
#include "engine/platform/files.h"
#include "engine/render/bitmap.h"
#include "engine/render/camera.h"
#include "engine/ui/label.h"

namespace tarnholt {
namespace {

/// Wide enough for the twin flamethrower's jet, which reaches furthest from its muzzle.
constexpr PixelSize CELL{600, 340};
constexpr int ROWS = 6;
/// The frames of an effect's life that a row shows.
constexpr int MOMENTS[] = {2, 6, 12, 20, 34, 58};
constexpr int COLUMNS = std::size(MOMENTS);
/// Far above any battlefield that the game may have opened.
constexpr Vec2 STUDIO{0, 100};
constexpr Vec2 VIEW_CENTRE{0.4f, 0.35f};
// A cell of 340 pixels shows 1.7 units, which is 200 pixels to a unit; its 600 pixels of width
// show 3 units.
constexpr float VIEW_HALF_HEIGHT = 0.85f;
constexpr Color MUD = Color::Hex(0x75614f);

Camera& BuildStudio(GameObject& studio) {
    studio.MoveTo(STUDIO + VIEW_CENTRE);
    Camera& camera = studio.Add<Camera>();
    camera.targetSize = CELL;
    camera.orthographicSize = VIEW_HALF_HEIGHT;
    camera.background = MUD;
    return camera;
}

void ShootRow(Driver& driver, const Camera& camera, const std::string& name, Bitmap& sheet, int row) {
    GameObject& effect = driver.Game().Root().Instantiate(name, [&](GameObject& root) {
        EffectLibrary::Get(name).AddTo(root.MoveTo(STUDIO));
        // The view reaches down to 0.35 - 0.85 = -0.5 from the effect, so the caption sits just
        // above its lower edge.
        root.AddChild("Caption")
            .MoveTo({VIEW_CENTRE.x, -0.43f})
            .Add<Label>(name, TextStyle{.size = 0.08f, .minSize = 0});
    });
    for (int column = 0; column < COLUMNS; ++column) {
        // The moments count from the effect's start, so only the difference is stepped: 2, then 4,
        // 6, 8, 14 and 24.
        driver.Step(MOMENTS[column] - (column > 0 ? MOMENTS[column - 1] : 0));
        sheet.Paste(camera.Render(), CELL * PixelSize{column, row});
    }
    // The next effect plays at the same spot.
    effect.Destroy();
}

}  // namespace

void ShootEffects(const Gallery& gallery) {
    if (!gallery.Wants("effects")) return;
    Driver driver(gallery.options);
    const Camera& camera = driver.Game().Root().Instantiate("Studio", BuildStudio);
    const std::vector<std::string> names = EffectLibrary::Names();
    const int count = static_cast<int>(names.size());
    for (int first = 0; first < count; first += ROWS) {
        // The last sheet is only as tall as it needs: 14 effects make sheets of 6, 6 and 2 rows.
        const int rows = std::min(ROWS, count - first);
        Bitmap sheet(CELL * PixelSize{COLUMNS, rows});
        for (int row = 0; row < rows; ++row) ShootRow(driver, camera, names[first + row], sheet, row);
        const auto file = std::filesystem::absolute(gallery.folder / fmt::format("effects_{}.png", first / ROWS + 1));
        if (!WriteFile(file, sheet.EncodePng())) throw DriveFailure("cannot write " + file.string());
    }
}

}  // namespace tarnholt
