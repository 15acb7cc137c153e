#pragma once

#include <functional>
#include <map>
#include <string>

#include "engine/base/signal.h"
#include "engine/scene/game_object.h"

namespace tarnholt {

/// A scene that is being built behind the active one.
class SceneLoad : public Tracked {
public:
    /// A load waits at this progress until its activation is allowed.
    static constexpr float READY = 0.9f;

    float progress = 0;
    bool allowActivation = true;
    /// Raised once the new scene is the active one; the load is gone afterwards.
    Signal<> OnCompleted;
};

/// Knows the scenes by name and keeps one of them active. A scene is a template for one object under the tree's root.
class SceneManager : public Tracked {
public:
    static inline Handle<SceneManager> instance;

    SceneManager();
    ~SceneManager() override;

    void Register(std::string name, std::function<void(GameObject& scene)> build);

    /// Replaces the active scene at once; for the start of the program. An unknown name is a ContentError.
    GameObject& Load(const std::string& name);
    /// Builds the scene, inactive, in the next frame, and replaces the active one when that is allowed.
    SceneLoad& LoadInBackground(const std::string& name);

    /// Already the new scene's name while its components are created.
    const std::string& ActiveName() const { return _activeName; }
    /// Takes an object out of its scene, so that it lives until the program ends.
    void KeepAcrossScenes(GameObject& object);

    /// For the engine, before the frame's updates.
    void Update();

private:
    GameObject& _Build(const std::string& name);
    void _Activate(GameObject& scene);

    std::map<std::string, std::function<void(GameObject&)>> _scenes;
    Handle<GameObject> _active;
    std::string _activeName;
    std::unique_ptr<SceneLoad> _load;
    std::string _loadingName;
    Handle<GameObject> _loaded;
};

}  // namespace tarnholt
