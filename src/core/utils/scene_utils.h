#pragma once

#include <string_view>

#include "engine/scene/prefab.h"

namespace tarnholt {
class Label;
}

namespace tarnholt::Utils {

template <typename T>
T& CreateInstance(const Prefab<T>& prefab, GameObject& parent, bool active = true) {
    return prefab.Instantiate(parent, active);
}

/// The children go at the end of the frame.
void ClearAllChildren(GameObject& parent);

/// How windows and widgets set the texts that the player reads: translated where the label has a LocalizationText.
/// Accepts null.
void ChangeText(Label* label, std::string_view text);
inline void ChangeText(Label& label, std::string_view text) { ChangeText(&label, text); }

/// Passes while the game is paused, and takes no frame when the delay is 0.
Sequence WaitForRealTime(float delay);

bool IsNetworkConnected();

}  // namespace tarnholt::Utils

namespace tarnholt::Extensions {

/// A direct child of that name, or else the first descendant, depth first.
GameObject* FindDeepChild(const GameObject& parent, std::string_view name);

}  // namespace tarnholt::Extensions
