#pragma once

#include <gmock/gmock.h>

#include "core/config.h"
#include "core/definitions/app_config.h"
#include "engine/scene/component.h"
#include "engine/storage/json.h"
#include "support/engine_test.h"

namespace tarnholt {

/// The start-up component and all services, with their stand-ins, in scenes that hold nothing else.
class ServicesTest : public EngineTest {
protected:
    ServicesTest();

    /// Starts a run, on the same data folder as any earlier one, and lets the services settle.
    void Launch(const Json& settings = Json::Object(), const std::string& scene = "MainScene");

    bool IsShown(std::string_view name);
    /// Through hit testing.
    void TapOn(std::string_view name);
    void Press(std::string_view keyName);
    std::string ReadDataFile(const char* name) const;

    Data::ENVIRONMENT environment = Data::ENVIRONMENT::PRODUCTION;
    AppConfig definitions;
    /// Adds to the launch scene; a service added here replaces its stand-in.
    std::function<void(GameObject&)> addFakes = [](GameObject&) {};
    /// This run's log, one entry to a line.
    std::string log;
};

}  // namespace tarnholt
