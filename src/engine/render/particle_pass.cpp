/*
 * Gathers the quads of all particle systems, sorts them together by depth and expands them into
 * camera-facing corners for one draw. The constructor first paints the looks side by side into one
 * texture, so that no particle needs a change of texture. Premultiplied colours let additive and
 * ordinary particles share one blend mode, which keeps the order right between systems.
 */
#include "engine/render/particle_pass.hpp"

#include "engine/render/particle_look.hpp"
#include "engine/render/renderer.hpp"

#include <GLES3/gl3.h>

#include <algorithm>

namespace engine {
namespace {

constexpr const char* kVertex = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
uniform mat4 uWorldToClip;
out vec2 vUv;
out vec4 vColor;
void main() {
    vUv = aUv;
    vColor = aColor;
    gl_Position = uWorldToClip * vec4(aPosition, 1.0);
})";

// The mask scales all four channels, as a premultiplied colour needs.
constexpr const char* kFragment = R"(
uniform sampler2D uLooks;
in vec2 vUv;
in vec4 vColor;
out vec4 oColor;
void main() { oColor = vColor * texture(uLooks, vUv).r; })";

constexpr int kLookSize = 64;

struct Corner {
    Vec3 position;
    Vec2 uv;
    Vec4 color;  // multiplied by its alpha; with an alpha of 0 it adds light
};

// `system` is borrowed from the draw list and is used only within one Draw.
struct Billboard {
    ParticleQuad quad;
    const ParticleSystem* system;
    float depth;
};

std::vector<Billboard> FarToNear(const DrawList& list) {
    std::vector<Billboard> billboards;
    std::vector<ParticleQuad> quads;
    for (const ParticleSystem* system : list.particles) {
        quads.clear();
        system->AppendQuads(quads);
        for (const ParticleQuad& quad : quads) billboards.push_back({quad, system, list.view.DepthOf(quad.position)});
    }
    // Stable, so that particles at equal depth keep the order of the list and do not swap from
    // frame to frame on that account.
    std::ranges::stable_sort(billboards, std::greater{}, &Billboard::depth);
    return billboards;
}

void AppendCorners(std::vector<Corner>& corners, const Billboard& billboard, const View& view) {
    const ParticleQuad& quad = billboard.quad;
    const float cosine = std::cos(quad.angle * kRadiansPerDegree);
    const float sine = std::sin(quad.angle * kRadiansPerDegree);
    const Vec3 right = (view.Right() * cosine + view.Up() * sine) * quad.size.x;
    const Vec3 up = (view.Up() * cosine - view.Right() * sine) * quad.size.y;
    const Color color = quad.color;
    // A colour of (1, 0.5, 0) with alpha 0.5 becomes (0.5, 0.25, 0, 0.5) and covers half of what
    // is behind it. If additive, its last number is 0 and all that is behind it stays.
    const Vec4 premultiplied = Vec4(color.r, color.g, color.b, billboard.system->additive ? 0 : 1) * color.a;
    const auto look = static_cast<float>(billboard.system->look);
    // Bottom left, bottom right, top left, top right; the indices in Draw rely on this order. The
    // v coordinate is flipped because the looks are painted from the top row down.
    for (const Vec2 place : {Vec2(0, 0), Vec2(1, 0), Vec2(0, 1), Vec2(1, 1)}) {
        corners.push_back({quad.position + right * (place.x - 0.5F) + up * (place.y - 0.5F),
                           {(look + place.x) / kParticleLookCount, 1 - place.y},
                           premultiplied});
    }
}

}  // namespace

ParticlePass::ParticlePass(RenderStats& stats)
    : _stats(stats),
      _program(kVertex, kFragment),
      _geometry(sizeof(Corner),
                {{3, offsetof(Corner, position)}, {2, offsetof(Corner, uv)}, {4, offsetof(Corner, color)}}),
      _looks({kLookSize * kParticleLookCount, kLookSize}, gpu::Texture::Format::Red) {
    // Look n fills the columns from 64 * n to 64 * n + 63, which AppendCorners finds again by
    // dividing by the count.
    for (int look = 0; look < kParticleLookCount; ++look) {
        const std::vector<std::uint8_t> shape = PaintParticleLook(static_cast<ParticleLook>(look), kLookSize);
        _looks.Write({look * kLookSize, 0}, gpu::Size(kLookSize), shape.data());
    }
}

void ParticlePass::Draw(const DrawList& list) {
    std::vector<Corner> corners;
    std::vector<std::uint32_t> indices;
    for (const Billboard& billboard : FarToNear(list)) {
        const auto first = static_cast<std::uint32_t>(corners.size());
        // Two triangles that share a diagonal; the second particle gives 4, 5, 6, 6, 5, 7.
        indices.insert(indices.end(), {first, first + 1, first + 2, first + 2, first + 1, first + 3});
        AppendCorners(corners, billboard, list.view);
    }
    if (indices.empty()) return;

    glDisable(GL_CULL_FACE);
    // Particles write no depth, so they cannot cut holes in each other. This and the settings
    // around it stay in force after the draw.
    glDepthMask(GL_FALSE);
    // The source factor is one because the colours already hold their alpha. Only the factors are
    // set here, so blending itself must already be on.
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    _program.Use();
    _program.Set("uWorldToClip", list.view.WorldToClip());
    _looks.Bind();
    _geometry.Upload(corners, indices);
    _geometry.Draw(0, indices.size());
    _stats.Count(indices.size() / 3);
}

}  // namespace engine
