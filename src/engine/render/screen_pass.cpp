/*
 * Draws effects that cover the viewport, all with one shared rectangle and one vertex shader. Each
 * effect takes its program from Use, which links it when first needed, and ends in DrawRectangle,
 * which also counts the draw. Blur chains three smears through two small targets that it keeps,
 * then lays the result over the target as a picture.
 */
#include "engine/render/screen_pass.hpp"

#include "engine/render/renderer.hpp"

#include <GLES3/gl3.h>

#include <array>

namespace engine {
namespace {

// The corners run from 0 to 1 and serve as texture coordinates as they are; doubled, less one,
// they span clip space from -1 to 1.
constexpr const char* kVertex = R"(
layout(location = 0) in vec2 aCorner;
out vec2 vUv;
void main() {
    vUv = aCorner;
    gl_Position = vec4(aCorner * 2.0 - 1.0, 1.0, 1.0);
})";

constexpr const char* kGradient = R"(
uniform vec4 uTop, uBottom;
in vec2 vUv;
out vec4 oColor;
void main() { oColor = mix(uBottom, uTop, vUv.y); })";

constexpr const char* kPicture = R"(
uniform sampler2D uPicture;
uniform vec4 uTint;
in vec2 vUv;
out vec4 oColor;
void main() { oColor = texture(uPicture, vUv) * uTint; })";

// Nine taps of a bell curve, four steps to each side, in five filtered reads.
constexpr const char* kSmear = R"(
uniform sampler2D uPicture;
uniform vec2 uStep;
in vec2 vUv;
out vec4 oColor;
vec4 Pair(float steps) { return texture(uPicture, vUv + uStep * steps) + texture(uPicture, vUv - uStep * steps); }
void main() { oColor = texture(uPicture, vUv) * 0.2270 + Pair(1.3846) * 0.3162 + Pair(3.2308) * 0.0703; })";

constexpr float kSmearSteps = 4;
// The blur works on a picture this many pixels high, whatever the frame's size.
constexpr int kBlurHeight = 240;
// Two triangles that share the edge between corners 1 and 2, both wound counterclockwise.
constexpr std::array<std::uint32_t, 6> kRectangleIndices{0, 1, 2, 2, 1, 3};

}  // namespace

ScreenPass::ScreenPass(RenderStats& stats) : _stats(stats), _rectangle(sizeof(Vec2), {{2, 0}}) {
    _rectangle.Upload(std::vector<Vec2>{{0, 0}, {1, 0}, {0, 1}, {1, 1}}, kRectangleIndices);
}

void ScreenPass::DrawGradient(Vec4 top, Vec4 bottom) {
    gpu::Program& program = Use(_gradient, kGradient);
    program.Set("uTop", top);
    program.Set("uBottom", bottom);
    DrawRectangle();
}

void ScreenPass::DrawPicture(const gpu::Texture& picture, Vec4 tint) {
    Use(_picture, kPicture).Set("uTint", tint);
    picture.Bind();
    DrawRectangle();
}

void ScreenPass::Blur(const gpu::Target& target, float radius) {
    const gpu::Size whole = target.Dimensions();
    // A 540x960 target gives 135x240. One lower than 240 pixels keeps its own size, and a very
    // narrow one keeps at least a pixel of width.
    const gpu::Size size = glm::clamp(whole * kBlurHeight / whole.y, gpu::Size(1), whole);
    // The caller's scissor is in the target's pixels and would cut the small pictures, so it is
    // off until the target is bound again.
    const bool scissored = glIsEnabled(GL_SCISSOR_TEST) == GL_TRUE;
    glDisable(GL_SCISSOR_TEST);
    glDisable(GL_BLEND);
    if (_small.empty() || _small[0].Dimensions() != size) {
        _small.clear();
        _small.emplace_back(size, gpu::Target::Layout::Color);
        _small.emplace_back(size, gpu::Target::Layout::Color);
    }
    // A step is a share of the picture, so it means the same distance in the small one: a radius
    // of 12 pixels gives steps of 3.
    const Vec2 step = radius / kSmearSteps / Vec2(whole);
    // The first smear also shrinks; running it slantwise covers the pixels that shrinking would skip.
    Smear(target, _small[0], 0.5F / kSmearSteps / Vec2(size));
    // Across, then down: together a blur in both directions. The targets take turns because a
    // smear cannot read the one that it writes.
    Smear(_small[0], _small[1], {step.x, 0});
    Smear(_small[1], _small[0], {0, step.y});

    target.Bind();
    if (scissored) glEnable(GL_SCISSOR_TEST);
    // A blur finer than the small picture's pixels is faded in, so that a growing radius starts from sharp.
    const float strength = std::min(radius / 2 * static_cast<float>(size.y) / static_cast<float>(whole.y), 1.0F);
    // With a height of 960 shrunk to 240, a radius of 4 gives a strength of 0.5, and from 8 on the
    // blur simply replaces what was there.
    if (strength < 1) glEnable(GL_BLEND);
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    // The tint scales colour and alpha alike, as the blend function expects of its source.
    DrawPicture(_small[0].Picture(), Vec4(strength));
    glDisable(GL_BLEND);
}

void ScreenPass::Smear(const gpu::Target& from, const gpu::Target& to, Vec2 step) {
    to.Bind();
    from.Picture().Bind();
    Use(_smear, kSmear).Set("uStep", step);
    DrawRectangle();
}

gpu::Program& ScreenPass::Use(std::optional<gpu::Program>& program, const char* fragment) {
    if (!program) program.emplace(kVertex, fragment);
    program->Use();
    return *program;
}

// The smear's program is not among these; the first Blur links it.
void ScreenPass::Ready(bool gradient, bool picture) {
    if (gradient && !_gradient) _gradient.emplace(kVertex, kGradient);
    if (picture && !_picture) _picture.emplace(kVertex, kPicture);
}

void ScreenPass::DrawRectangle() {
    _rectangle.Draw(0, kRectangleIndices.size());
    _stats.Count(kRectangleIndices.size() / 3);
}

}  // namespace engine
