#pragma once

namespace tarnholt {

class GameObject;

/// Builds the versus mode's part of the main scene, and hands its windows to UIController. It comes after the UI.
void AddVersus(GameObject& scene);

}  // namespace tarnholt
