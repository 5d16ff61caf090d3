#pragma once

namespace engine {

class Json;
class Object;

/// Sets an object's rectangle from its "rect" in content. Throws `JsonError`.
void ReadRect(const Json& json, Object& object);

}  // namespace engine
