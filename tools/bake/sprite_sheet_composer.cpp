/*
 * Bakes a figure by posing it, photographing it and noting its key points frame by frame, then
 * packs everything into an atlas. BakeFigure builds the scene and steps the engine until the
 * composer's coroutine has finished. That coroutine awaits one _BakeClip after another, and each
 * adds a sprite set to the group they share.
 */
#include "bake/sprite_sheet_composer.h"

#include "bake/render_camera_ctrl.h"
#include "battle/figures/figure_armature.h"
#include "battle/figures/sheets/atlas.h"
#include "battle/figures/sheets/sprite_sheet.h"
#include "engine/base/content_error.h"
#include "engine/engine.h"

namespace tarnholt {
namespace {

constexpr int FRAMES_PER_LINE = 5;
constexpr float FRAME_WAIT = 0.01f;

}  // namespace

void SpriteSheetComposer::ComposeSprite() {
    _composing.Stop();
    _composing = StartSequence(_ComposeSprite());
}

Sequence SpriteSheetComposer::_ComposeSprite() {
    // The mask stays out of the pictures; its place and angle are recorded for each frame instead.
    Figure->SetBoneVisible(Figure->GetRig().FindPoint(FigurePoint::MASK), false);
    SpriteGroup group(Figure->Object().name);
    for (const std::string& name : animations) {
        if (const RigClip* clip = Figure->GetRig().FindClip(name)) co_await _BakeClip(clip, &group);
    }
    if (group.spriteSets.empty()) throw ContentError(group.name + ": the figure has none of the animations to bake");

    Atlas atlas(std::move(group));
    atlas.PackTextures();
    atlas.Write(outputFolder);
}

Sequence SpriteSheetComposer::_BakeClip(const RigClip* clip, SpriteGroup* group) {
    std::vector<Bitmap> frames;
    std::vector<float> parameters;
    const auto count = static_cast<float>(framesCount);
    for (int frame = 0; frame < framesCount; ++frame) {
        co_await Seconds(FRAME_WAIT);
        // With 10 frames the phases are 0, 0.1 and so on up to 0.9; the end at 1 is never taken.
        Figure->PoseAt(clip->name, static_cast<float>(frame) / count);
        frames.push_back(RenderCameraCtrl::instance->Render());
        _RecordPoints(parameters);
    }
    // Cut to a whole number: 10 frames of a 0.75 s clip give 13.33, stored as 13.
    const float fps = std::trunc(count / clip->duration);
    group->AddSpriteSet(clip->name, std::move(frames), FRAMES_PER_LINE, fps, std::move(parameters));
}

// Adds seven numbers a frame in a fixed order, since position is all that tells them apart: mask
// x, y and angle, gun point x and y, death smoke x and y.
void SpriteSheetComposer::_RecordPoints(std::vector<float>& parameters) const {
    const Rig& rig = Figure->GetRig();
    const auto record = [&](std::string_view point) {
        const Vec2 pixel = Rendercamera->ToFrame(Figure->BonePosition(rig.FindPoint(point)));
        parameters.insert(parameters.end(), {pixel.x, pixel.y});
    };
    record(FigurePoint::MASK);
    parameters.push_back(AngleOf(Figure->BoneToLocal(rig.FindPoint(FigurePoint::MASK)).x));
    record(FigurePoint::GUN_POINT);
    record(FigurePoint::DEATH_SMOKE);
}

void BakeFigure(const std::string& figure, bool enemy, const BakeOptions& options) {
    // Added inactive, because the composer starts work on creation and needs its fields filled
    // first; SetActive lets it begin.
    GameObject& scene = Engine::instance->Root().AddChild("Bake", false);
    GameObject& model = scene.AddChild(SpriteSheet::NameOf(figure, ARMIES[enemy])).MoveTo({0, -FIGURE_GROUND_DEPTH});

    auto& composer = scene.Add<SpriteSheetComposer>();
    composer.Rendercamera = &RenderCameraCtrl::AddTo(scene.AddChild("RenderCamera"));
    composer.Figure = &AddFigureArmature(model, figure, enemy);
    composer.animations = options.animations;
    composer.framesCount = options.framesCount;
    composer.outputFolder = options.outputFolder;

    scene.SetActive(true);
    while (composer.IsComposing()) Engine::instance->Step();
    scene.Destroy();
    // One more frame lets the destroyed scene go before the next bake builds its own.
    Engine::instance->Step();
}

}  // namespace tarnholt
