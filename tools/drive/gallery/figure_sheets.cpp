/*
 * Lays out the poses, baked frames and portraits of rigs on contact sheets and saves them as
 * pictures. ShootFigures builds a bare engine, without the game, and each sheet hangs a page under
 * its root for as long as the sheet lives. A cell starts hidden, is filled and measured, and is
 * shown once Place has set it on the line; Save closes the last line and photographs the whole
 * page.
 */
#include <algorithm>

#include "battle/figures/figure_armature.h"
#include "battle/figures/figure_library.h"
#include "battle/figures/figure_templates.h"
#include "battle/figures/scene_item_prefab_ctrl.h"
#include "battle/figures/scene_item_sprite_ctrl.h"
#include "battle/figures/sheets/sheet_plane.h"
#include "drive/gallery/gallery.h"
#include "engine/animation/rig_library.h"
#include "engine/base/content_error.h"
#include "engine/engine.h"
#include "engine/platform/assets.h"
#include "engine/platform/files.h"
#include "engine/render/camera.h"
#include "engine/render/sprite.h"
#include "engine/ui/label.h"

namespace tarnholt {
namespace {

/// The size of a battle on a screen 1280 pixels wide.
constexpr float PIXELS_PER_UNIT = 200;
constexpr Color MUD = Color::Hex(0x75604d);
constexpr float SHEET_WIDTH = 9;
constexpr float GAP = 0.08f;
constexpr float CAPTION_HEIGHT = 0.14f;
constexpr float PORTRAIT_HEIGHT = 0.6f;
constexpr float MOMENTS[] = {0, 0.3f, 0.6f, 0.95f};

/// Sets captioned cells in lines, like words on a page, and photographs the page.
class ContactSheet {
public:
    explicit ContactSheet(GameObject& parent)
        : _page(parent.AddChild("ContactSheet")), _line(&_page.AddChild("Line")) {}
    ~ContactSheet() {
        // Sheets follow one another under the same root, so the page is hidden at once, before it
        // is destroyed.
        _page.SetActive(false);
        _page.Destroy();
    }

    GameObject& NewCell() { return _line->AddChild("Cell", false); }

    /// `bounds` is what the cell shows, around its origin.
    void Place(GameObject& cell, const Rect& bounds, const std::string& caption) {
        if (_x + bounds.Size().x > SHEET_WIDTH) BreakLine();
        // The cell was made on the line that was open then, which the break may just have closed.
        cell.SetParent(*_line);
        // Puts the left of the bounds at _x and their bottom on the line: with bounds from -0.3
        // and _x at 1, the origin goes to 1.3.
        cell.MoveTo({_x - bounds.min.x, -bounds.min.y}).SetActive(true);
        GameObject& label = _line->AddChild("Caption").MoveTo({_x + bounds.Size().x / 2, -CAPTION_HEIGHT / 2});
        // Makes one unit of the label one pixel of the picture.
        label.scale /= PIXELS_PER_UNIT;
        label.Add<Label>(caption);
        _x += std::max(bounds.Size().x, CAPTION_HEIGHT * 3) + GAP;
        _lineHeight = std::max(_lineHeight, bounds.Size().y);
    }

    void BreakLine() {
        // A line can be placed only when its tallest cell is known. With 1.2 for that, the first
        // line lies at -1.28 and the next starts from 1.28 + 0.14 + 0.08 = 1.5.
        _line->position.y = -(_height + _lineHeight);
        _height += _lineHeight + CAPTION_HEIGHT + GAP;
        _line = &_page.AddChild("Line");
        _x = GAP;
        _lineHeight = 0;
    }

    void Save(const std::filesystem::path& file) {
        // Places the last line and adds its height, which the size below needs.
        BreakLine();
        const Vec2 size{SHEET_WIDTH, _height};
        auto& camera = _page.AddChild("Camera", false).MoveTo(size * Vec2{0.5f, -0.5f}).Add<Camera>();
        camera.targetSize = size * PIXELS_PER_UNIT;
        // Taken from the whole pixels of the target, so the scale stays at 200 pixels to a unit.
        camera.orthographicSize = static_cast<float>(camera.targetSize->y) / PIXELS_PER_UNIT / 2;
        camera.background = MUD;
        if (!WriteFile(file, camera.Render().EncodePng())) throw ContentError(file.string() + ": cannot be written");
    }

private:
    GameObject& _page;
    GameObject* _line;
    float _x = GAP;
    float _lineHeight = 0;
    float _height = GAP;
};

void AddPose(ContactSheet& sheet, const Rig& rig, bool enemy, const std::string& clip, float progress, bool masked) {
    GameObject& cell = sheet.NewCell();
    BuildSkeletalFigure(rig.name, cell);
    auto& figure = *cell.Get<SceneItemPrefabCtrl>();
    figure.Init();
    figure.ChangeSprites(enemy);
    figure.WearMask(masked);
    const bool wrecked = clip == "Destroy" && figure.DestroyedStateSprite;
    // Named with its class, so that this version runs and no override of it.
    if (wrecked) figure.SceneItemPrefabCtrl::SetState(Data::State::DESTROYED);
    figure.Armature->PoseAt(clip, progress);

    Rect bounds = figure.Armature->LocalBounds();
    if (wrecked) {
        const float scale = 1 / figure.DestroyedStateSprite->unitsPerWorld;
        // The sprite's bounds have y pointing down, so the scaling flips them.
        bounds = bounds.Union(Affine::Scaling({scale, -scale}).Apply(figure.DestroyedStateSprite->sprite->Bounds()));
    }
    // Hidden when the pose has left its own origin by more than GAP.
    if (figure.shadow) figure.shadow->SetActive(bounds.Grown({GAP, GAP}).Contains({}));
    // The cell was never placed, so it stays hidden.
    if (bounds.IsEmpty()) return;
    sheet.Place(cell, figure.Armature->Object().LocalToParent().Apply(bounds), masked ? "masked" : clip);
}

void AddBakedFrames(ContactSheet& sheet, const Rig& rig, bool enemy) {
    if (!SpriteSheet::IsBaked(rig.name, ARMIES[enemy])) return;
    const SpriteSheet& baked = FigureLibrary::instance->GetSheet(rig.name, ARMIES[enemy]);
    for (const SpriteSet& set : baked.spriteGroup.spriteSets) {
        GameObject& cell = sheet.NewCell();
        BuildSpriteFigure(rig.name, cell);
        auto& figure = *cell.Get<SceneItemSpriteCtrl>();
        // The set's quad gives the bounds, so the cell can be placed and shown before its sheet is
        // set and played.
        sheet.Place(cell, figure.renderPlane->Object().LocalToParent().Apply(set.Quad()), "baked " + set.name);
        figure.renderPlane->SetSheet(baked);
        figure.Play(set.name, 1);
        figure.WearMask(set.name == "Run");
    }
}

void AddPortrait(ContactSheet& sheet, const std::string& name) {
    GameObject& cell = sheet.NewCell();
    auto& picture = cell.Add<SpriteRenderer>(name);
    // Brings every portrait to the same height: one 300 units tall gets 500 units to the world,
    // and so 0.6.
    picture.unitsPerWorld = picture.sprite->Bounds().Size().y / PORTRAIT_HEIGHT;
    const float scale = 1 / picture.unitsPerWorld;
    sheet.Place(cell, Affine::Scaling({scale, -scale}).Apply(picture.sprite->Bounds()), {});
}

bool HasEnemyLook(const Rig& rig) {
    return RigLibrary::instance->GetLook(rig, ARMIES[0]).sprites !=
           RigLibrary::instance->GetLook(rig, ARMIES[1]).sprites;
}

void AddEveryState(ContactSheet& sheet, const Rig& rig, bool enemy) {
    for (const RigClip& clip : rig.clips) {
        for (const float moment : MOMENTS) {
            // A clip with a single key looks the same throughout, so one pose stands for it.
            if (moment == 0 || clip.keys.size() > 1) AddPose(sheet, rig, enemy, clip.name, moment, false);
        }
    }
    if (rig.FindPoint(FigurePoint::MASK) != NO_BONE) AddPose(sheet, rig, enemy, "Idle", 0, true);
    AddBakedFrames(sheet, rig, enemy);
}

void ShootFigure(const Rig& rig, const std::filesystem::path& file) {
    ContactSheet sheet(Engine::instance->Root());
    AddPortrait(sheet, "item_thumb_" + rig.name);
    AddPortrait(sheet, "avatar_" + rig.name);
    AddEveryState(sheet, rig, false);
    if (HasEnemyLook(rig)) {
        sheet.BreakLine();
        AddEveryState(sheet, rig, true);
    }
    sheet.Save(file);
}

void ShootPortraits(const std::filesystem::path& file) {
    ContactSheet sheet(Engine::instance->Root());
    for (const std::string& name : RigLibrary::instance->Names()) {
        AddPortrait(sheet, "item_thumb_" + name);
        AddPortrait(sheet, "avatar_" + name);
    }
    sheet.Save(file);
}

}  // namespace

void ShootFigures(const Gallery& gallery) {
    EngineOptions options;
    options.assetsFolder = gallery.options.assetsFolder;
    if (options.assetsFolder.empty()) options.assetsFolder = Assets::DefaultFolder();
    options.screen.headless = true;
    options.keepsSave = false;
    Engine engine(options);
    // AddBakedFrames takes its sheets from this library, so it has to be there before any figure
    // is shot.
    engine.Root().Add<FigureLibrary>();

    if (gallery.Wants("figure_portraits")) ShootPortraits(gallery.folder / "figure_portraits.png");
    for (const std::string& name : RigLibrary::instance->Names()) {
        const std::string picture = "figure_" + name;
        if (gallery.Wants(picture)) ShootFigure(RigLibrary::instance->Get(name), gallery.folder / (picture + ".png"));
    }
}

}  // namespace tarnholt
