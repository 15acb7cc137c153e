#pragma once

namespace tarnholt {

class GameObject;

/// Adds a local stand-in for every outside service. To attach a real one, replace its line here.
void AddStandIns(GameObject& object);

}  // namespace tarnholt
