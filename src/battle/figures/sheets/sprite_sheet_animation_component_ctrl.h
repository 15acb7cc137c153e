#pragma once

#include "engine/render/renderer.h"

namespace tarnholt {

class Sprite;

/// Loops the tiles of a whole texture, left to right and top to bottom, on a square of one unit around its object.
class SpriteSheetAnimationComponentCtrl : public Renderer {
public:
    const Sprite* material = nullptr;
    int tilesX = 1;
    int tilesY = 1;
    int framesCount = 1;
    float fps = 12;

    /// Starts again at the first frame.
    void SetTextureSheetData(int newTilesX, int newTilesY, int frames, float framesPerSecond);
    int CurrentFrame() const;

    void Draw(Painter& painter, const DrawState& state) override;
    bool DrawsOnAnyThread() const override { return true; }

private:
    void OnCreate() override { _playStartTime = Time::Now(); }

    double _playStartTime = 0;
};

}  // namespace tarnholt
