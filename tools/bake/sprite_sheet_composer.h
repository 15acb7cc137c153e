#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "engine/scene/component.h"

namespace tarnholt {

class Armature;
class RenderCameraCtrl;
struct RigClip;
struct SpriteGroup;

/// Photographs a figure's clips frame by frame, and writes them as an atlas that is named after the figure's object.
/// It starts when it is created, and throws a ContentError when the figure has none of the animations.
class SpriteSheetComposer : public Component {
public:
    /// Projects the figure's points into a frame.
    RenderCameraCtrl* Rendercamera = nullptr;
    Armature* Figure = nullptr;
    /// Those that the figure does not have are skipped.
    std::vector<std::string> animations;
    int framesCount = 10;
    std::filesystem::path outputFolder;

    void ComposeSprite();
    bool IsComposing() const { return _composing.IsRunning(); }

private:
    void OnCreate() override { ComposeSprite(); }

    Sequence _ComposeSprite();
    Sequence _BakeClip(const RigClip* clip, SpriteGroup* group);
    void _RecordPoints(std::vector<float>& parameters) const;

    Routine _composing;
};

/// What to bake, and where to.
struct BakeOptions {
    std::vector<std::string> animations{"Idle", "Run", "Attack", "FallBack", "FallFront"};
    int framesCount = 10;
    std::filesystem::path outputFolder;
};

/// Sets up the authoring scene in the running engine, and bakes one figure in one army's look.
void BakeFigure(const std::string& figure, bool enemy, const BakeOptions& options);

}  // namespace tarnholt
