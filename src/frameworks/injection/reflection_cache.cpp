#include "frameworks/injection/reflection_cache.hpp"

using namespace engine;

namespace Ostrel::InjectionFramework {

const std::vector<InjectAttribute>& ReflectionCache::GetFieldInfos(Instance instance) {
    const auto [entry, isNew] = _fieldInfoCache.try_emplace(instance.type);
    if (!isNew) return entry->second;
    for (Instance part = instance; part.type->base != nullptr;
         part = {&part.type->base(), part.type->toBase(part.object)}) {
        const std::ptrdiff_t start = static_cast<char*>(part.object) - static_cast<char*>(instance.object);
        for (const Field& field : part.type->fields) {
            if (field.role != Field::Role::Injected) continue;
            entry->second.push_back({start + static_cast<std::ptrdiff_t>(field.offset), &field.type(), field.id});
        }
    }
    return entry->second;
}

}  // namespace Ostrel::InjectionFramework
