#pragma once

#include "battle/figures/sheets/sprite_sheet.h"
#include "engine/render/renderer.h"

namespace tarnholt {

/// The quad of a sprite-sheet figure, and the gas mask that rides on it. Like an Armature it has no update: the frame
/// follows from the clock.
class SheetPlane : public Renderer {
public:
    static constexpr int REPEAT = 0;

    explicit SheetPlane(const SpriteSheet& sheet) : _sheet(&sheet) {}

    bool showsMask = false;

    const SpriteSheet& Sheet() const { return *_sheet; }
    /// Stops on the sheet's first frame.
    void SetSheet(const SpriteSheet& sheet);
    /// Starts a set of the sheet, unless it is the one playing. After its passes the last frame stays.
    void Play(const SpriteSet& set, int playTimes);
    const SpriteSet& CurrentSet() const { return _current.set ? *_current.set : _sheet->spriteGroup.spriteSets[0]; }
    int CurrentFrame() const;

    void Draw(Painter& painter, const DrawState& state) override;

private:
    struct Playback {
        const SpriteSet* set = nullptr;
        double start = 0;
        int playTimes = REPEAT;
    };

    const SpriteSheet* _sheet = nullptr;
    Playback _current;
    Playback _previous;
};

}  // namespace tarnholt
