#pragma once

#include "engine/scene/object.hpp"

#include <deque>
#include <map>

/// A component of a pooled object that wants to know when the object is handed out.
class IPooledObject {
public:
    INTERFACE(IPooledObject)
    virtual ~IPooledObject() = default;

    virtual void onObjectSpawn() = 0;
};

/// Fixed rings of hidden copies, by tag. They are handed out in turn, whether or not their last user is done.
class ObjectPoolerScript : public engine::Component {
public:
    REFLECT(ObjectPoolerScript, engine::Component)

    struct Pool {
        std::string tag;
        engine::Handle<engine::Object> Template;
        int size = 0;
        RECORD(Pool, tag, Template, size)
    };

    static engine::Handle<ObjectPoolerScript> Instance() { return *_instance; }

    /// None, with a warning, for an unknown tag.
    engine::Handle<engine::Object> SpawnFromPool(const std::string& tag);
    void HideAllPoolObjects(const std::string& tag);

    std::vector<Pool> pools;

private:
    using Ring = std::deque<engine::Handle<engine::Object>>;

    void OnWake() override;
    Ring* FindRing(const std::string& tag);

    static inline engine::RunLocal<engine::Handle<ObjectPoolerScript>> _instance;
    std::map<std::string, Ring> poolDictionary;
};
