#pragma once

#include "battle/figures/sheets/sprite_sheet.h"
#include "engine/render/renderer.h"

namespace tarnholt {

/// The quad of a sprite-sheet figure, and the gas mask that rides on it. Like an Armature it has no update: it catches
/// up with the clock when it is drawn or asked for its frame.
class SheetPlane : public Renderer {
public:
    static constexpr int REPEAT = 0;
    static constexpr int RESTART = -1;

    explicit SheetPlane(const SpriteSheet& sheet) : _sheet(&sheet) {}

    bool showsMask = false;

    const SpriteSheet& Sheet() const { return *_sheet; }
    /// Stops on the sheet's first frame.
    void SetSheet(const SpriteSheet& sheet);
    /// Starts a set of the sheet, unless it is the one playing. After its passes the last frame stays.
    void Play(const SpriteSet& set, int playTimes);
    const SpriteSet& CurrentSet() const { return _current.set ? *_current.set : _sheet->spriteGroup.spriteSets[0]; }
    /// Plays on from that frame; an earlier one than is showing begins the next pass. RESTART begins the first again.
    void SetFrame(int frame);
    int CurrentFrame();

    void Draw(Painter& painter, const DrawState& state) override;
    /// Once its sheet is unpacked.
    bool DrawsOnAnyThread() const override { return _sheet->IsUnpacked(); }

private:
    struct Playback {
        const SpriteSet* set = nullptr;
        double start = 0;
        int playTimes = REPEAT;
    };

    void UpdateRenderPlane();
    bool _HasPlayedOut(int passes) const { return _current.playTimes != REPEAT && passes >= _current.playTimes; }

    const SpriteSheet* _sheet = nullptr;
    Playback _current;
    Playback _previous;
    int _currentFrame = 0;
    /// The passes that are complete.
    int _currentPlayTimes = 0;
};

}  // namespace tarnholt
