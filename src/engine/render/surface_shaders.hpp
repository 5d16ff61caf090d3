/*
 * Holds the GLSL for drawing lit surfaces and outlines. The light functions go before both surface
 * stages because either may call Lit: with FLAT the vertex stage lights a colour twice, shaded and
 * sunlit, and the fragment stage only blends the two by the shadow lookup; otherwise each pixel is
 * lit from its interpolated normal. TAPS, FLAT, GOLD and UNLIT pick the variant, and both stages
 * need the same set, since it decides which values pass between them. TAPS must have a number, 0
 * for no shadows, as GLSL ES rejects an undefined name in #if.
 */
#pragma once

// Colours are lit as they are written, without a detour through linear light: a face turned to the sun then
// shows exactly its palette colour.
namespace engine::shaders {

// Goes before both surface shaders.
inline constexpr const char* kSurfaceLight = R"(
uniform vec3 uToSun, uHalfway, uSun, uAmbient, uAmbientTilt;

float Glint(vec3 normal) {
    float glint = max(dot(normal, uHalfway), 0.0);
    glint *= glint;
    glint *= glint;
    glint *= glint;
    return glint * glint;
}

vec3 Lit(vec3 color, vec3 normal, float sunlit) {
    // Flanks get less of the sky than fronts, so that the three faces of a box always differ.
    vec3 ambient = uAmbient + uAmbientTilt * normal.y - 0.12 * normal.x * normal.x;
    // The sun saturates early, so that fronts are nearly as bright as tops.
    float away = 1.0 - clamp(dot(normal, uToSun), 0.0, 1.0);
    vec3 light = min(ambient + uSun * (1.0 - away * away) * sunlit, 1.02);
    // Shade deepens a colour as well as darkening it; a cool light alone would turn yellow to olive.
    vec3 hue = color / max(max(color.r, color.g), max(color.b, 0.01));
    float paleness = min(hue.r, min(hue.g, hue.b));
    float shade = max(1.0 - light.g, 0.0);
    color *= mix(vec3(light.g + 0.3 * shade), light, paleness) * mix(vec3(1.0), hue, shade * 0.9);
    float glint = Glint(normal);
    return color + (1.0 - color) * (0.3 * glint * glint * sunlit);
})";

inline constexpr const char* kSurfaceVertex = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec4 aColor;
uniform mat4 uPose, uWorldToClip, uWorldToShadow;
uniform mat3 uNormalToWorld;
uniform vec4 uTint, uDepthPlane;
uniform vec2 uFogRamp, uShadowRamp;
uniform float uOwnColors, uShadowTexel, uTime;
flat out vec4 vColor;
flat out vec3 vShaded;
out vec3 vNormal;
out float vFog;
#if TAPS > 0
out vec4 vShadowFade;
#endif
#ifdef GOLD
out float vSweep;
#endif
invariant gl_Position;

void main() {
    vec4 world = uPose * vec4(aPosition, 1.0);
    vec3 normal = normalize(uNormalToWorld * aNormal);
    float depth = dot(uDepthPlane, world);
    gl_Position = uWorldToClip * world;
    vNormal = normal;
    vFog = depth * uFogRamp.x + uFogRamp.y;
    vColor = mix(vec4(1.0), aColor, uOwnColors);
#ifdef GOLD
    // Light parts become pale gold and dark ones bronze, so that the item keeps its features.
    float lightness = dot(vColor.rgb, vec3(0.35, 0.5, 0.15));
    vColor.rgb = mix(vec3(0.86, 0.52, 0.08), vec3(1.0, 0.85, 0.28), smoothstep(0.15, 0.9, lightness));
    vSweep = dot(world.xyz - uPose[3].xyz, vec3(0.16, 0.2, 0.1)) - uTime * 0.45;
#endif
    vColor *= uTint;
#ifdef FLAT
    vShaded = Lit(vColor.rgb, normal, 0.0);
    vColor.rgb = Lit(vColor.rgb, normal, 1.0);
#endif
#if TAPS > 0
    // Looking up a little above the surface keeps it from shading itself; a slanting sun needs more.
    float facing = dot(normal, uToSun);
    float slant = sqrt(max(1.0 - facing * facing, 0.0));
    vec3 lifted = world.xyz + normal * (0.004 + uShadowTexel * (0.3 + slant * (TAPS > 1 ? 1.9 : 1.2)));
    vShadowFade = vec4((uWorldToShadow * vec4(lifted, 1.0)).xyz, depth * uShadowRamp.x + uShadowRamp.y);
#endif
})";

// Sunlit uses the faded value as a floor under the lookup: with 0.25 lit, a fade of 0.6 gives 0.6,
// one below 0.25 changes nothing, and one above 1 removes the shadow. The four taps form a tilted
// square around the point. GOLD reads `normal`, which only the last lighting branch declares, so
// it cannot be combined with FLAT or UNLIT. Fog is mixed in last, so that it covers the shine too.
inline constexpr const char* kSurfaceFragment = R"(
uniform vec3 uToEye, uFogColor;
flat in vec4 vColor;
flat in vec3 vShaded;
in vec3 vNormal;
in float vFog;
out vec4 oColor;
#ifdef GOLD
in float vSweep;
#endif

#if TAPS > 0
uniform sampler2DShadow uShadowMap;
uniform float uShadowStep;
in vec4 vShadowFade;

float Sunlit() {
    vec3 at = vShadowFade.xyz;
#if TAPS == 1
    float lit = texture(uShadowMap, at);
#else
    vec3 a = vec3(1.15, 0.4, 0.0) * uShadowStep;
    vec3 b = vec3(-0.4, 1.15, 0.0) * uShadowStep;
    float lit = 0.25 * (texture(uShadowMap, at + a) + texture(uShadowMap, at - a) +
                        texture(uShadowMap, at + b) + texture(uShadowMap, at - b));
#endif
    return clamp(vShadowFade.w, lit, 1.0);
}
#else
float Sunlit() { return 1.0; }
#endif

void main() {
#if defined(UNLIT)
    vec3 color = vColor.rgb;
#elif defined(FLAT)
    vec3 color = mix(vShaded, vColor.rgb, Sunlit());
#else
    vec3 normal = normalize(vNormal);
    vec3 color = Lit(vColor.rgb, normal, Sunlit());
#endif
#ifdef GOLD
    // Metal mirrors the sky above and the ground below.
    color *= mix(vec3(0.97, 0.88, 0.6), vec3(1.03), smoothstep(-0.75, 0.1, reflect(-uToEye, normal).y));
    float band = 1.0 - smoothstep(0.03, 0.09, abs(fract(vSweep) - 0.5));
    float rim = 1.0 - max(dot(normal, uToEye), 0.0);
    color = mix(color, vec3(1.0, 0.98, 0.8), min(0.6 * Glint(normal) + 0.6 * band + 0.5 * rim * rim * rim, 0.9));
#endif
    oColor = vec4(mix(color, uFogColor, clamp(vFog, 0.0, 1.0)), vColor.a);
})";

// Pushes vertices outwards on the screen along their normals. Multiplying by clip.w cancels the
// later perspective division, so the width is the same at any depth. A normal whose sideways part
// is shorter than 0.3 moves less, 0.15 giving half the width, and one facing the viewer divides by
// 0.3 rather than zero. Only the depth comes from the point moved uLift nearer; rescaling it to
// clip.w leaves the place on the screen alone.
inline constexpr const char* kOutlineVertex = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
uniform mat4 uToView, uProjection;
uniform mat3 uNormalToView;
uniform vec2 uWidth;
uniform float uLift;

void main() {
    vec4 position = uToView * vec4(aPosition, 1.0);
    vec4 clip = uProjection * position;
    vec4 lifted = uProjection * (position - vec4(0.0, 0.0, uLift, 0.0));
    vec2 outwards = normalize(uNormalToView * aNormal).xy;
    clip.xy += outwards / max(length(outwards), 0.3) * uWidth * clip.w;
    clip.z = lifted.z / lifted.w * clip.w;
    gl_Position = clip;
})";

inline constexpr const char* kOutlineFragment = R"(
uniform vec4 uColor;
out vec4 oColor;

void main() { oColor = uColor; })";

}  // namespace engine::shaders
