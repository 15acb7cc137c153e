#pragma once

#include <vector>

#include "engine/render/sprite_renderer.h"

namespace tarnholt {

/// Switches a sprite between the player's look and the enemy's.
class SpriteChangerCtrl : public Component {
public:
    std::vector<const Sprite*> sprites;
    SpriteRenderer* spriteRenderer = nullptr;

    /// An index outside the list changes nothing.
    void ChangeSprite(int index) {
        if (index >= 0 && index < std::ssize(sprites)) spriteRenderer->sprite = sprites[index];
    }
};

}  // namespace tarnholt
