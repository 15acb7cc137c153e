#pragma once

#include "engine/scene/component.h"

/// Components that have a name and, by design, no behaviour.
namespace tarnholt {

class RemoteConfigController : public Component {};
class NetworkConnectivityController : public Component {};
class BugController : public Component {};
class ExportDataHelper : public Component {};

}  // namespace tarnholt
