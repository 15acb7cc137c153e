/*
 * Keeps one pool per template name and finds it again through the name of the object. SetUp must
 * come before the first TakeObject, because making a pool needs the container and the builder.
 */
#include "battle/pools/named_pools.h"

namespace tarnholt {

void PoolFamily::SetUp(GameObject& container, int step, TemplateBuilder builder) {
    _container = &container;
    _step = step;
    _builder = std::move(builder);
}

void PoolFamily::Init() {
    for (auto& [name, pool] : _pools) {
        // The map entries stay, so known names, and names known to have no template, need no new
        // trial.
        if (pool) pool->Clear();
    }
}

void PoolFamily::ReturnAll() {
    for (auto& [name, pool] : _pools) {
        if (pool) pool->ReturnAll();
    }
}

int PoolFamily::CountInUse(std::string_view name) const {
    const auto found = _pools.find(name);
    return found != _pools.end() && found->second ? found->second->CountInUse() : 0;
}

GameObject* PoolFamily::TakeObject(std::string_view name) {
    auto found = _pools.find(name);
    // The result is stored even when it is empty, so a missing template is tried only once.
    if (found == _pools.end()) found = _pools.emplace(name, _MakePool(std::string(name))).first;
    return found->second ? &found->second->GetPooledItem() : nullptr;
}

void PoolFamily::ReturnObject(GameObject& object) {
    // The object's name is the key, so an instance must keep its template's name while in use.
    const auto found = _pools.find(object.name);
    if (found != _pools.end() && found->second) found->second->ReturnPooledItem(object);
}

std::optional<ObjectPooler> PoolFamily::_MakePool(const std::string& name) {
    // Building one is the only way to learn whether a template exists.
    GameObject& trial = _container->AddChild(name, false);
    const bool exists = _builder(name, trial);
    trial.Destroy();
    if (!exists) return std::nullopt;

    // Holds copies of the builder and the name, because the pool calls this long after _MakePool
    // has returned.
    const auto build = [builder = _builder, name](GameObject& root) -> GameObject& {
        builder(name, root);
        return root;
    };
    return ObjectPooler({name, build}, _step, _container->AddChild(name + "Pool"));
}

}  // namespace tarnholt
