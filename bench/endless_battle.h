#pragma once

#include <array>

#include "core/definitions/items.h"
#include "core/store/local_store.h"
#include "engine/base/random.h"
#include "engine/engine.h"
#include "engine/platform/temp_folder.h"

namespace tarnholt {

/// A battle of the real game that holds a steady number of live units. Two mixed armies meet between two trenches, in
/// view of the camera, and whoever falls is replaced from behind: so units walk, shoot, bleed and die in every frame.
class EndlessBattle {
public:
    /// Returns once the field has filled with its lasting share of bodies and effects.
    explicit EndlessBattle(int units);
    ~EndlessBattle();

    /// One frame, undrawn.
    void Step();
    Engine& GetEngine() { return *_engine; }

    int CountLive() const;
    int CountWalking() const;
    int CountFiring() const;
    bool IsRunning() const;

private:
    void _LoadMission();
    void _SendUnit(bool enemy);

    TempFolder _dataFolder;
    Items _items;
    std::unique_ptr<LocalStore> _store;
    std::unique_ptr<Engine> _engine;
    Random _random{1};
    Vec3 _middle{};
    /// How many units the player and the enemy are short of.
    std::array<int, 2> _missing{};
};

}  // namespace tarnholt
