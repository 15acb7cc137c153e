#pragma once

namespace tarnholt {

class GameObject;
class Main;

/// What lives for the whole run: the lasting services and the start-up component, wired to the layers above it.
Main& AddStartUp(GameObject& scene);

/// The first scene: start-up, behind the game's name and a progress bar.
void BuildLoadingScene(GameObject& scene);

/// Everything else. It is built after start-up has loaded the definitions and the player store.
void BuildMainScene(GameObject& scene);

/// For developers: as many running units as they ask for, and nothing of the game.
void BuildPerformanceScene(GameObject& scene);

}  // namespace tarnholt
