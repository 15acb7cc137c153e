#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "battle/pools/object_pooler.h"

namespace tarnholt {

/// Fills `root` with the template of that name. False when there is no such template.
using TemplateBuilder = std::function<bool(std::string_view name, GameObject& root)>;

/// A family of pools, one for each template name, each made when its name is first asked for.
class PoolFamily {
public:
    void SetUp(GameObject& container, int step, TemplateBuilder builder);
    /// Destroys every instance, in use or not.
    void Init();
    void ReturnAll();
    int CountInUse(std::string_view name) const;

protected:
    GameObject* TakeObject(std::string_view name);
    void ReturnObject(GameObject& object);

private:
    std::optional<ObjectPooler> _MakePool(const std::string& name);

    GameObject* _container = nullptr;
    int _step = 0;
    TemplateBuilder _builder;
    /// An unknown name is remembered with no pool.
    std::map<std::string, std::optional<ObjectPooler>, std::less<>> _pools;
};

/// A PoolFamily whose templates all have a T on their root.
template <typename T>
class NamedPools : public PoolFamily {
public:
    /// Null when there is no template of that name.
    T* Take(std::string_view name) {
        GameObject* object = TakeObject(name);
        return object ? object->Get<T>() : nullptr;
    }

    /// Null is ignored.
    void Return(T* item) {
        if (item) ReturnObject(item->Object());
    }
};

}  // namespace tarnholt
