/*
 * Finds or builds the model for a description, keyed by its text once the parameters are filled
 * in.
 */
#include "engine/render/models.hpp"

#include "engine/core/parameters.hpp"
#include "engine/render/model_reader.hpp"

namespace engine {

std::shared_ptr<const Model> Models::Load(const Json& source, const Json& with) {
    const Json part = source.IsString() ? Json::Object{{"model", source}, {"with", with}} : Substitute(source, with);
    std::shared_ptr<const Model>& model = _built[part.Dump()];
    // If reading throws, the entry stays null and the next call tries again.
    if (!model) model = std::make_shared<const Model>(ReadSolids(part));
    return model;
}

}  // namespace engine
