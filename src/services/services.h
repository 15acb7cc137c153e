#pragma once

namespace tarnholt {

class GameObject;

/// Builds the services that live for the whole run, with a stand-in for each outside service, under an object that
/// survives scene loads. Call it once, from the first scene that is built, ahead of the start-up component.
void AddLastingServices(GameObject& scene);

/// Builds the services of the main scene. They need the definitions and the player store by the time they start.
void AddMainSceneServices(GameObject& scene);

}  // namespace tarnholt
