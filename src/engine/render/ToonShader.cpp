/*
 * Holds the GLSL for two shaders: one that lights and colours models, and one that writes only
 * their depth. Both place vertices with the same text, so a shadow follows the same pose as its
 * model. The vertex stage settles paint, glow, shadow position and haze, and the fragment stage
 * adds light, texture, gloss and sky, with `#ifdef` choosing the parts. The strings are joined as
 * the program starts, from the top down, so the shared pieces must stay above those that use them.
 */
#include "engine/render/ToonShader.h"

#include <string>

namespace {

// The attributes are Mesh::Vertex and Mesh::Instance; matrices come as their three rows.
const std::string kPlacing = R"(
layout(location = 0) in vec3 aPosition;
#ifdef SKINNED
layout(location = 5) in vec3 aSkin;
uniform vec4 uPose[3 * 40];

mat3x4 Bone(float byte) {
    int row = 3 * int(byte * 255.0 + 0.5);
    return mat3x4(uPose[row], uPose[row + 1], uPose[row + 2]);
}
mat3x4 ToWorld() { return Bone(aSkin.x) * (1.0 - aSkin.z) + Bone(aSkin.y) * aSkin.z; }
#else
layout(location = 6) in mat3x4 aToWorld;

mat3x4 ToWorld() { return aToWorld; }
#endif
uniform mat4 uWorldToClip;
)";

// How paint takes the light. Both stages share it, as a flat face is lit in its vertices.
const std::string kPaintLight = R"(
uniform vec3 uToSun;
uniform vec3 uShade;

// How much of the sun a surface takes, over a terminator that is `blur` wider than its own softness.
float Sunward(float facing, float blur) { return clamp((facing - 0.12) / (blur + 0.06) + 0.5, 0.0, 1.0); }

// The shade leans toward the paint's own hue, so that it is richer rather than greyer.
vec3 ShadeOf(vec3 paint, vec3 normal) {
    float chroma = max(paint.r, max(paint.g, paint.b)) - min(paint.r, min(paint.g, paint.b));
    return mix(uShade, paint * 0.98, 0.12 + 0.55 * chroma) * (1.0 + 0.07 * normal.y);
}

vec3 SunOn(float facing) { return vec3(0.895 + 0.13 * facing); }

// A flat face has one paint and one light all over, which need not be blended across its pixels.
#ifdef FLAT
#define FACEWIDE flat
#else
#define FACEWIDE
#endif
)";

// The vector stands left of the matrix because each column of the mat3x4 holds one row of the
// transform, so the product is three dot products.
const std::string kDepthVertex = kPlacing + R"(
void main() {
    gl_Position = uWorldToClip * vec4(vec4(aPosition, 1) * ToWorld(), 1);
})";

// Normals go through the cross products of the rows, which keep them square to the surface under
// uneven scale: with x doubled, (1, 1, 0) turns to (1, 2, 0) before normalizing. The sign mends
// mirrored models. Palette slot 0 keeps the vertex colour; any other reads entry slot - 1 and
// takes red as the tone, where 127 changes nothing, 254 gives white and 0 the darkest. The shadow
// position is moved one texel along the normal, to keep a face out of its own shadow. Haze is left
// unclamped so that it interpolates evenly.
const std::string kLitVertex = kPlacing + kPaintLight + R"(
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec4 aColor;
layout(location = 3) in vec4 aFinish;  // Palette slot, gloss, glow, coat.
layout(location = 4) in vec3 aUv;
layout(location = 9) in vec4 aTint;
layout(location = 10) in vec2 aFlashGlow;
uniform vec4 uPalette[12];
uniform vec4 uEye;  // A point, or for an orthographic view the direction toward the eye.
uniform vec2 uUvOffset;
uniform mat4 uWorldToShadow;
uniform float uShadowTexel;
uniform vec2 uHaze;
FACEWIDE out vec4 vColor;
out vec4 vNormal;  // And the glow.
out vec4 vToEye;   // And the gloss.
out vec4 vShadow;  // And the haze.
out vec3 vUv;
#ifdef FLAT
flat out vec3 vSunlit;  // What the sun adds to vColor where no shadow falls.
#endif

// As Pigment::Toned does it.
vec3 Toned(vec3 color, float tone) {
    return mix(color, tone > 0.0 ? vec3(1) : color * color * vec3(0.36, 0.28, 0.5), abs(tone));
}

void main() {
    mat3x4 toWorld = ToWorld();
    vec3 world = vec4(aPosition, 1) * toWorld;
    vec3 x = toWorld[0].xyz, y = toWorld[1].xyz, z = toWorld[2].xyz;
    vec3 normal = normalize(aNormal * mat3(cross(y, z), cross(z, x), cross(x, y)) * sign(dot(x, cross(y, z))));
    vec3 toEye = uEye.xyz - world * uEye.w;

    // Each coat of paint comes a little toward the eye, which moves it in depth alone.
    gl_Position = uWorldToClip * vec4(world + toEye * (aFinish.w * 255.0 * 2e-4), 1);

    vColor = aColor;
    int slot = int(aFinish.x * 255.0 + 0.5);
    if (slot > 0) vColor = vec4(Toned(uPalette[slot - 1].rgb, (aColor.r * 255.0 - 127.0) / 127.0), aColor.a);
    vColor *= aTint;
    vColor.rgb = mix(vColor.rgb, vec3(1), aFlashGlow.x);

    vNormal = vec4(normal, min(aFinish.z + aFlashGlow.x + aFlashGlow.y, 1.0));
    vToEye = vec4(toEye, aFinish.y);
    vShadow.xyz = (uWorldToShadow * vec4(world + normal * uShadowTexel, 1)).xyz;
    vShadow.w = (gl_Position.w - uHaze.x) / (uHaze.y - uHaze.x);
    vUv = vec3(aUv.xy + uUvOffset, aUv.z * (1.0 - aFlashGlow.x));

#ifdef FLAT
    // A face whose normal and paint are the same all over takes the same light in each pixel: only its shadow is left
    // to them.
    float facing = dot(normal, uToSun), glow = vNormal.w;
    vec3 shade = ShadeOf(vColor.rgb, normal);
    vSunlit = vColor.rgb * (1.0 - glow) * Sunward(facing, 0.0) * (SunOn(facing) - shade);
    vColor.rgb *= mix(shade, vec3(1), glow);
#endif
})";

const std::string kLitFragment = kPaintLight + R"(
uniform sampler2D uTexture;
uniform highp sampler2DShadow uShadowMap;
uniform float uShadowSpread;
uniform vec3 uToGloss;
uniform vec4 uRim;
uniform vec4 uSky[3];
uniform vec2 uPictureRows;  // The first, and one over their number.
FACEWIDE in vec4 vColor;
in vec4 vNormal;
in vec4 vToEye;
in vec4 vShadow;
in vec3 vUv;
#ifdef FLAT
flat in vec3 vSunlit;
#endif
out vec4 oColor;

// From 0 to 1 as the value passes 0, over a pixel and a little more.
float Edge(float value, float softness) { return clamp(value / (fwidth(value) + softness) + 0.5, 0.0, 1.0); }

float Sunlight() {
#ifdef SOFT_SHADOWED
    // The mean of nine filtered taps a texel apart, which weighs four columns of texels by (1 - f, 1, 1, f) / 3 and
    // the rows alike. Each half of that is one filtered tap, placed where it weighs its two texels as they should be.
    vec2 texel = vShadow.xy / uShadowSpread - 0.5;
    vec2 f = fract(texel);
    vec2 lowWeight = (2.0 - f) / 3.0, highWeight = (1.0 + f) / 3.0;
    vec2 low = (texel - f - 0.5 + 1.0 / (2.0 - f)) * uShadowSpread;
    vec2 high = (texel - f + 1.5 + f / (1.0 + f)) * uShadowSpread;
    float light = lowWeight.y * (lowWeight.x * texture(uShadowMap, vec3(low, vShadow.z)) +
                                 highWeight.x * texture(uShadowMap, vec3(high.x, low.y, vShadow.z))) +
                  highWeight.y * (lowWeight.x * texture(uShadowMap, vec3(low.x, high.y, vShadow.z)) +
                                  highWeight.x * texture(uShadowMap, vec3(high, vShadow.z)));
#else
    float light = texture(uShadowMap, vShadow.xyz);
#endif
    vec2 fromCenter = abs(vShadow.xy - 0.5);
    return max(smoothstep(0.0, 1.0, light), clamp(max(fromCenter.x, fromCenter.y) * 25.0 - 11.4, 0.0, 1.0));
}

void main() {
    vec4 paint = vColor;
#ifdef FLAT
#ifdef SHADOWED
    vec3 color = paint.rgb + vSunlit * Sunlight();
#else
    vec3 color = paint.rgb + vSunlit;
#endif
#else
#ifdef TEXTURED
    vec4 over = texture(uTexture, vUv.xy) * vUv.z;
    paint.rgb = paint.rgb * (1.0 - over.a) + over.rgb;
#endif
    vec3 normal = normalize(vNormal.xyz);
    float facing = dot(normal, uToSun);
    float light = Sunward(facing, fwidth(facing));
#ifdef SHADOWED
    light *= Sunlight();
#endif
    vec3 color = paint.rgb * mix(mix(ShadeOf(paint.rgb, normal), SunOn(facing), light), vec3(1), vNormal.w);
#endif

#ifdef SHINY
    vec3 toEye = normalize(vToEye.xyz);
    // A flat face would catch the light all over at once, so it catches little.
    float gloss = vToEye.w * min(0.1 + dot(fwidth(normal), vec3(3000)), 1.0);
    float rim = smoothstep(0.42, 0.16, dot(normal, toEye)) * (0.65 + 0.35 * normal.y);
    color = mix(color, uRim.rgb, rim * uRim.a * min(gloss * 4.0, 1.0));
    float glint = dot(normal, normalize(uToGloss + toEye));
    float spot = Edge(glint - 0.986 + 0.012 * gloss, 0.003) * 0.72 + smoothstep(0.75, 1.0, glint) * 0.14;
    color = mix(color, vec3(1), spot * gloss * (0.35 + 0.65 * light));
#endif

#ifdef HAZY
    float height = (gl_FragCoord.y - uPictureRows.x) * uPictureRows.y * 2.0 - 1.0;
    vec3 sky = mix(uSky[1].rgb, height > 0.0 ? uSky[0].rgb : uSky[2].rgb, abs(height));
    float haze = clamp(vShadow.w, 0.0, 1.0);
    color = mix(color, sky, haze * (2.0 - haze) * 0.85);
#endif
    oColor = vec4(color * paint.a, paint.a);
})";

}  // namespace

Shader& ToonShader::Lit() {
    // Built on the first call and shared from then on. Each name switches on the `#ifdef` parts
    // above; SOFT_SHADOWED has an effect only along with SHADOWED, since nothing else calls
    // `Sunlight`.
    static Shader shader(kLitVertex, kLitFragment,
                         {"SKINNED", "TEXTURED", "SHADOWED", "SOFT_SHADOWED", "HAZY", "SHINY", "FLAT"});
    return shader;
}

Shader& ToonShader::DepthOnly() {
    // The fragment stage is empty because the shadow framebuffer has no colour attachment, and
    // depth is written without it. SKINNED is the one choice left, as it alone changes where a
    // vertex lands.
    static Shader shader(kDepthVertex, "void main() {}", {"SKINNED"});
    return shader;
}
