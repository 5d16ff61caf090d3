#pragma once

#include "engine/core/json.hpp"

#include <map>
#include <memory>
#include <string>

namespace engine {

class Model;

// The service that builds each model once and keeps it for the run.
class Models {
public:
    // `source` is the address of a model file or one part written out; `with` fills the parameters.
    // Throws `AssetError` or `JsonError`.
    std::shared_ptr<const Model> Load(const Json& source, const Json& with = {});

private:
    std::map<std::string, std::shared_ptr<const Model>> _built;
};

}  // namespace engine
