#pragma once

#include <memory>
#include <string>

#include "core/config.h"
#include "core/definitions/items.h"
#include "core/store/local_store.h"
#include "engine/storage/preferences.h"
#include "support/engine_test.h"
#include "support/fixture_definitions.h"

namespace tarnholt {

/// An EngineTest with the item database, a new player's store, sound and localization, in the production environment.
/// To start from other definitions, change `definitions` in a fixture's constructor, or in a test and then call
/// LoadCore.
class CoreTest : public EngineTest {
protected:
    CoreTest();
    ~CoreTest() override;

    void SetUp() override { LoadCore(); }

    /// Imports the definitions and reads the save, as a start of the game does. Earlier records are gone afterwards.
    void LoadCore();
    /// Quits, and starts again on the same save.
    void RestartCore();

    FixtureDefinitions definitions;
    /// Loads assets/definitions.json in place of the fixture's.
    bool useShippedDefinitions = false;
    std::string localizationTable = "English,German,French,Spanish,Russian\n";
    std::unique_ptr<Items> items;
    std::unique_ptr<LocalStore> store;

private:
    Handle<GameObject> _controllers;
};

}  // namespace tarnholt
