/*
 * Builds scenes from registered templates as inactive children of the tree's root, then swaps one
 * in for the active scene. Load does both at once, while a background load spreads them over
 * separate Update calls.
 */
#include "engine/scene/scene_manager.h"

#include "engine/base/content_error.h"
#include "engine/scene/scene_tree.h"

namespace tarnholt {

SceneManager::SceneManager() { instance = this; }

SceneManager::~SceneManager() = default;

void SceneManager::Register(std::string name, std::function<void(GameObject&)> build) {
    _scenes[std::move(name)] = std::move(build);
}

GameObject& SceneManager::Load(const std::string& name) {
    _Activate(_Build(name));
    return *_active;
}

SceneLoad& SceneManager::LoadInBackground(const std::string& name) {
    // A scene already built for an earlier request would otherwise stay under the root, inactive.
    if (_loaded) std::exchange(_loaded, nullptr)->Destroy();
    _loadingName = name;
    _load = std::make_unique<SceneLoad>();
    return *_load;
}

void SceneManager::KeepAcrossScenes(GameObject& object) {
    GameObject& root = SceneTree::instance->Root();
    if (object.Parent() == &root) return;
    object.SetParent(root);
    // The tree destroys the root's children from last to first, so the scene goes before what was
    // kept.
    if (_active) _active->SetAsLastSibling();
}

void SceneManager::Update() {
    if (!_load) return;
    if (!_loaded) {
        _loaded = &_Build(_loadingName);
        _load->progress = SceneLoad::READY;
    } else if (_load->allowActivation) {
        // Both members are emptied before activation, so a callback may request another load
        // without destroying this scene or its SceneLoad.
        const auto load = std::move(_load);
        _Activate(*std::exchange(_loaded, nullptr));
        load->progress = 1;
        load->OnCompleted.Raise();
    }
}

GameObject& SceneManager::_Build(const std::string& name) {
    const auto scene = _scenes.find(name);
    if (scene == _scenes.end()) throw ContentError("there is no scene named \"" + name + "\"");
    return SceneTree::instance->Root().Instantiate(name, scene->second, false);
}

void SceneManager::_Activate(GameObject& scene) {
    if (_active) {
        _active->SetActive(false);
        _active->Destroy();
    }
    // Set before activation, because OnCreate and OnEnable run inside SetActive.
    _active = &scene;
    _activeName = scene.name;
    scene.SetActive(true);
}

}  // namespace tarnholt
