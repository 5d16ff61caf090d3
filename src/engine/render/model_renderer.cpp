#include "engine/render/model_renderer.hpp"

#include "engine/render/model.hpp"
#include "engine/render/models.hpp"
#include "engine/render/surface_pass.hpp"
#include "engine/scene/object.hpp"
#include "engine/scene/roster.hpp"

namespace engine {
namespace {

Tween TweenMaterial(ModelRenderer& renderer, Color to, float seconds, ChannelMask channels) {
    Color* color = &renderer.material.color;
    return TweenProperty(
        renderer, "color", [color] { return *color; }, [color](Color value) { *color = value; }, to, seconds, channels);
}

void VisitPosed(const Object& object, const Mat4& pose, FunctionRef<void(ModelRenderer&, const Mat4&)> visit) {
    for (const Handle<ModelRenderer>& renderer : object.GetAll<ModelRenderer>()) {
        if (renderer->IsEnabled() && renderer->GetModel()) visit(*renderer, pose);
    }
    for (const auto& child : object.ChildList()) {
        if (!child->IsActive()) continue;
        VisitPosed(*child, pose * Compose(child->LocalPosition(), child->LocalRotation(), child->LocalScale()), visit);
    }
}

// Whether it shows as soon as its scene or copy is up.
bool IsWrittenActive(const Object& object) {
    for (Handle<Object> above = object.Parent(); above; above = above->Parent()) {
        if (!above->IsActive()) return false;
    }
    return object.IsActive();
}

}  // namespace

DESCRIBE(engine::ModelRenderer) {
    // Private, since the built model must follow them, but content knows them by plain names.
    FIELDS(_model, _with);
    for (Field& field : described.fields) field.name.remove_prefix(1);
    FIELDS(material, castShadows, receiveShadows);
    described.prepare = [](const Json& fields, bool active) {
        const Json* source = fields.IsObject() ? fields.Find("model") : nullptr;
        if (source == nullptr || source->IsNull()) return;
        const Json* with = fields.Find("with");
        const std::shared_ptr<const Model> model = Service<Models>().Load(*source, with != nullptr ? *with : Json());
        if (!active) return;
        // As the load would make it, and its program is linked during the fade, not in the scene's first frame.
        model->MeshAt(Detail::Fine);
        Material material;
        if (const Json* given = fields.Find("material")) FromJson(*given, material);
        const Json* receives = fields.Find("receiveShadows");
        SurfacePass::Expect(material.look, receives == nullptr || receives->AsBool(), true);
    };
}

const std::shared_ptr<const Model>& ModelRenderer::GetModel() const {
    if (!_built && !_model.IsNull()) _built = Service<Models>().Load(_model, _with);
    return _built;
}

void ModelRenderer::SetModel(Json source, Json with) {
    _built = source.IsNull() ? nullptr : Service<Models>().Load(source, with);
    _model = std::move(source);
    _with = std::move(with);
}

// A wrong model is an error of the load. Its mesh is made now if it shows at once, so that the first frame does not
// wait for it; what is written hidden, such as every outfit but the one put on, is made only if it is ever drawn.
void ModelRenderer::OnLoaded() {
    if (!GetModel() || !IsWrittenActive(GetObject())) return;
    GetModel()->MeshAt(Detail::Fine);
    SurfacePass::Expect(material.look, receiveShadows);
}

Bounds ModelRenderer::LocalBounds() const { return GetModel() ? GetModel()->Extent() : Bounds(); }

Bounds ModelRenderer::WorldBounds() const {
    return GetModel() ? LocalBounds().Transformed(GetObject().WorldMatrix()) : Bounds();
}

void ModelRenderer::OnEnable() { Service<Roster<ModelRenderer>>().Add(this); }

void ModelRenderer::OnDisable() { Service<Roster<ModelRenderer>>().Remove(this); }

Tween TweenColor(ModelRenderer& renderer, Color to, float seconds) {
    return TweenMaterial(renderer, to, seconds, kAllChannels);
}

Tween TweenAlpha(ModelRenderer& renderer, float to, float seconds) {
    return TweenMaterial(renderer, Color().WithAlpha(to), seconds, kChannelAlpha);
}

void VisitModels(const Object& root, FunctionRef<void(ModelRenderer&, const Mat4&)> visit) {
    VisitPosed(root, Mat4(1), visit);
}

Bounds ModelBounds(const Object& root) {
    Bounds bounds;
    VisitModels(root, [&](ModelRenderer& renderer, const Mat4& pose) {
        bounds.Include(renderer.LocalBounds().Transformed(pose));
    });
    return bounds;
}

}  // namespace engine
