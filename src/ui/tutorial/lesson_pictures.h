#pragma once

#include "engine/scene/game_object.h"

/// The little films of the lessons. They are played by the game's own figures, on real time, and each fills its parent.
namespace tarnholt::LessonPictures {

constexpr Vec2 SIZE{480, 190};

GameObject& AddBriefing(GameObject& view);
GameObject& AddCourage(GameObject& view);
GameObject& AddDragAndDrop(GameObject& view);
GameObject& AddRage(GameObject& view);
GameObject& AddSwipe(GameObject& view);

}  // namespace tarnholt::LessonPictures
