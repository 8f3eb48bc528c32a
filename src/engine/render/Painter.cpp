/*
 * Gathers triangles as world-space vertices and indices in batches, then uploads them together and
 * draws batch after batch with one shader. Each drawing call passes through Take, which stores its
 * vertices, drops the call if it is out of sight and picks a batch, and then through AddTriangle,
 * which adds indices and tracks the finest mipmap needed. A call's vertices must still be the last
 * in the shared list while its triangles are added, and the projected positions are those of the
 * latest call alone. Flush empties the lists, so more can be gathered afterwards.
 */
#include "engine/render/Painter.h"

#include "engine/render/Texture.h"
#include "engine/render/gl/Gl.h"
#include "engine/render/gl/Shader.h"

namespace {

// Positions arrive in world space, so one uWorldToClip serves every batch. The locations must
// match those that Flush sets up.
constexpr std::string_view kVertexSource = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
uniform mat4 uWorldToClip;
uniform mat4 uWorldToMask;
out vec2 vUv;
out vec2 vMask;
out vec4 vColor;
#ifdef TEXTURED
layout(location = 3) in vec2 aShadowUv;
layout(location = 4) in vec2 aOverUv;
layout(location = 5) in vec4 aShadowColor;
layout(location = 6) in vec2 aFade;
layout(location = 7) in uvec4 aWithin;
layout(location = 8) in uvec4 aOverWithin;
uniform vec2 uTextureSize;
out vec2 vShadowUv;
out vec2 vOverUv;
flat out vec4 vShadowColor;
flat out vec2 vFade;
flat out vec4 vWithin;
flat out vec4 vOverWithin;

// To the middles of the texels at its edges, which are blank, so that nothing beyond is read.
vec4 Within(uvec4 texels) { return (vec4(texels) + vec4(0.5, 0.5, -0.5, -0.5)) / uTextureSize.xyxy; }
#endif

void main() {
    gl_Position = uWorldToClip * vec4(aPosition, 1);
    vMask = (uWorldToMask * vec4(aPosition, 1)).xy;
    vUv = aUv;
    vColor = aColor;
#ifdef TEXTURED
    vShadowUv = aShadowUv;
    vOverUv = aOverUv;
    vShadowColor = aShadowColor;
    vFade = aFade;
    vWithin = Within(aWithin);
    vOverWithin = Within(aOverWithin);
#endif
})";

// Colours are premultiplied, so a fade scales all four channels. A letter at fade 0.5 under an
// over of 0.5 is drawn at 0.333; the over then covers a quarter of that, leaving 0.25, which is
// 0.5 times 0.5. The mask measures the signed distance to the rounded edge in steps of a pixel:
// half a pixel inside gives 1, the edge itself 0.5, half a pixel outside 0.
constexpr std::string_view kFragmentSource = R"(
uniform sampler2D uTexture;
uniform vec4 uMask;  // Its centre, and its half size within the rounding.
uniform float uMaskRadius;
in vec2 vUv;
in vec2 vMask;
in vec4 vColor;
#ifdef TEXTURED
in vec2 vShadowUv;
in vec2 vOverUv;
flat in vec4 vShadowColor;
flat in vec2 vFade;  // Of a letter, and the alpha of what is drawn over it.
flat in vec4 vWithin;
flat in vec4 vOverWithin;

// A letter is read only within its glyph; anything else has nothing to keep within, and is read anywhere.
vec4 Read(vec2 uv, vec4 within) {
    bool keeps = within.z > within.x;
    return texture(uTexture, keeps ? clamp(uv, within.xy, within.zw) : uv, -0.4);  // As kMipmapBias says.
}
#endif
out vec4 oColor;

void main() {
    oColor = vColor;
#ifdef TEXTURED
    oColor *= Read(vUv, vWithin);
    if (vShadowColor.a > 0.0) oColor += (1.0 - oColor.a) * vShadowColor * Read(vShadowUv, vWithin).a;
    float fade = vFade.x;
    if (fade < 1.0 && vFade.y > 0.0) {
        // Drawn next at the same fade, what is over the letter covers it as much as it covers what is behind.
        float over = vFade.y * Read(vOverUv, vOverWithin).a;
        fade *= (1.0 - over) / (1.0 - fade * over);
    }
    oColor *= fade;
#endif
#ifdef MASKED
    vec2 beyond = abs(vMask - uMask.xy) - uMask.zw;
    float outside = length(max(beyond, 0.0)) + min(max(beyond.x, beyond.y), 0.0) - uMaskRadius;
    oColor *= clamp(0.5 - outside / length(dFdx(vMask)), 0.0, 1.0);
#endif
})";

// Bit 0 goes with TEXTURED and bit 1 with MASKED, in the order in which Draw names them to the
// shader.
enum Option : unsigned { kTextured = 1, kMasked = 2 };

// Must equal the -0.4 in the fragment shader: AddTriangle predicts from it which level will be
// sampled, and a mismatch could leave that level out of what is asked of the texture.
constexpr float kMipmapBias = -0.4f;
/// A triangle seen in perspective shrinks from one corner to another; this covers the little that it does within
/// those that a painter draws.
constexpr float kMipmapMargin = 0.05f;

// In clip space after the division by w.
constexpr Rect kWholeView{{-1, -1}, {1, 1}};
constexpr std::array kQuadCorners{Vec2(0, 0), Vec2(1, 0), Vec2(1, 1), Vec2(0, 1)};
// Inside out, as the start of a union: the first point joined to it sets both corners.
constexpr Rect kNowhere{Vec2(1e30f), Vec2(-1e30f)};
/// A batch remembers this many areas apart; the last one grows to hold any more.
constexpr size_t kMostAreas = 48;

// Additive lowers the alpha alone, so the light stays and less of what is behind is covered. White
// at alpha 0.5 becomes 128 in all four bytes; with additive at 1 its alpha byte is 0. The clamp
// keeps a colour brighter than 1 from overflowing its byte.
glm::u8vec4 Premultiplied(Color color, float additive) {
    const Vec4 plain = glm::clamp(color.ToVec4(), 0.0f, 1.0f);
    return Vec4(Vec3(plain) * plain.a, plain.a * (1 - additive)) * 255.0f + 0.5f;
}

glm::u8vec2 Bytes(float a, float b) { return glm::clamp(Vec2(a, b), 0.0f, 1.0f) * 255.0f + 0.5f; }

// Rounded, because a product that falls just short of a whole texel would otherwise be cut down to
// the one before.
glm::u16vec4 Texels(const Rect& uv, Vec2 sheetSize) { return glm::round(Vec4(uv.min * sheetSize, uv.max * sheetSize)); }

}  // namespace

// Measures the x and y axes of toWorld in clip space and takes the longer. Clip space is 2 wide,
// hence the halving: if 400 units span a picture of 800 pixels, an axis is 0.005 long, and 0.005 *
// 800 / 2 gives 2 pixels.
float Painter::PixelsPerUnit() const {
    const Mat4 toClip = worldToClip_ * toWorld;
    const float longer = std::max(glm::length(Vec2(toClip[0]) * pixels_), glm::length(Vec2(toClip[1]) * pixels_));
    return toClip[3].w > 0 ? longer / (2 * toClip[3].w) : 0;
}

void Painter::DrawTriangles(Texture* texture, std::span<const Vertex> vertices, std::span<const uint16_t> indices) {
    if (Batch* batch = Take(texture, vertices))
        for (size_t i = 0; i + 3 <= indices.size(); i += 3)
            AddTriangle(*batch, vertices, {indices[i], indices[i + 1], indices[i + 2]});
}

void Painter::DrawQuads(Texture* texture, std::span<const Vertex> vertices) {
    if (Batch* batch = Take(texture, vertices)) AddQuads(*batch, vertices);
}

void Painter::DrawLetters(Texture& sheet, std::span<const Letter> letters) {
    std::vector<Vertex> corners;
    for (const Letter& letter : letters)
        for (const Vec2 corner : kQuadCorners)
            corners.push_back({Vec3(letter.rect.At(corner), 0), letter.coverage.uv.At(corner), letter.color});
    Batch* batch = Take(&sheet, corners);
    if (!batch) return;

    const Vec2 sheetSize(sheet.Size());
    // Take has just stored these corners at the end of the list, four to a letter and in the same
    // order, so both loops stay in step. Had it returned null, they would already be gone.
    auto vertex = vertices_.end() - corners.size();
    for (const Letter& letter : letters) {
        const glm::u16vec4 within = Texels(letter.coverage.within, sheetSize);
        const glm::u16vec4 overWithin = Texels(letter.over.within, sheetSize);
        for (const Vec2 corner : kQuadCorners) {
            vertex->shadowUv = letter.shadowUv.At(corner);
            vertex->overUv = letter.over.uv.At(corner);
            vertex->shadowColor = Premultiplied(letter.shadowColor, additive);
            vertex->fade = Bytes(letter.fade, letter.overAlpha);
            vertex->within = within;
            vertex->overWithin = overWithin;
            ++vertex;
        }
    }
    AddQuads(*batch, corners);
}

// Splits each quad along the diagonal from its first corner to its third, so the corners must go
// around it; leftover vertices are ignored.
void Painter::AddQuads(Batch& batch, std::span<const Vertex> vertices) {
    for (uint32_t quad = 0; quad + 4 <= vertices.size(); quad += 4) {
        AddTriangle(batch, vertices, {quad, quad + 1, quad + 2});
        AddTriangle(batch, vertices, {quad, quad + 2, quad + 3});
    }
}

void Painter::AddTriangle(Batch& batch, std::span<const Vertex> vertices, std::array<uint32_t, 3> corners) {
    // Corners count from the start of this call's vertices, but the index buffer counts from the
    // start of the list: with 100 stored before and 4 in this call, corner 2 becomes 102.
    const uint32_t first = vertices_.size() - vertices.size();
    for (const uint32_t corner : corners) batch.indices.push_back(first + corner);
    if (!batch.texture || batch.finestLevel == 0) return;

    // The mipmap that the shader samples follows the texels that one step of a pixel crosses.
    const auto [a, b, c] = corners;
    // A corner behind the eye has no usable place in the picture, so full detail is assumed.
    if (seen_[a].z <= 0 || seen_[b].z <= 0 || seen_[c].z <= 0) return void(batch.finestLevel = 0);
    const glm::mat2 inPixels(Vec2(seen_[b] - seen_[a]), Vec2(seen_[c] - seen_[a]));
    // Seen edge-on, it covers next to nothing, and its matrix could not be inverted.
    if (std::abs(glm::determinant(inPixels)) < 1e-6f) return;
    const Vec2 texels(batch.texture->Size());
    const glm::mat2 inTexels((vertices[b].uv - vertices[a].uv) * texels, (vertices[c].uv - vertices[a].uv) * texels);
    // Undoes the edges in pixels, then applies them in texels: each column is what one pixel's
    // step right or up crosses in the texture.
    const glm::mat2 perPixel = inTexels * glm::inverse(inPixels);
    const float texelsPerPixel = std::max(glm::length(perPixel[0]), glm::length(perPixel[1]));
    // The half and the floor round to the nearest level. At 8 texels a pixel this is 3 - 0.4 + 0.5
    // - 0.05 = 3.05, so level 3; a magnified texture goes below 0 and is held at 0. The batch
    // keeps the lowest level of its triangles.
    const float level = std::log2(texelsPerPixel) + kMipmapBias + 0.5f - kMipmapMargin;
    batch.finestLevel = std::min(batch.finestLevel, std::max(0, static_cast<int>(std::floor(level))));
}

// These corners run the other way round from kQuadCorners, which does no harm as culling is off.
void Painter::DrawRect(Texture* texture, const Rect& rect, Color color, const Rect& uv) {
    const auto corner = [&](Vec2 at) { return Vertex{{rect.At(at), 0}, uv.At(at), color}; };
    DrawQuads(texture, std::array{corner({0, 0}), corner({0, 1}), corner({1, 1}), corner({1, 0})});
}

void Painter::ResetState() {
    toWorld = Mat4(1);
    clip.reset();
    additive = 0;
}

// The result points into batches_, so it holds only until another batch is added.
Painter::Batch* Painter::Take(Texture* texture, std::span<const Vertex> vertices) {
    const size_t first = vertices_.size();
    Rect area = kNowhere;
    bool repeats = false, shows = false;
    seen_.clear();
    for (const Vertex& vertex : vertices) {
        const Vec4 world = toWorld * Vec4(vertex.position, 1), seen = worldToClip_ * world;
        seen_.emplace_back(Vec2(seen) / seen.w * pixels_ / 2.0f, seen.w);
        // A vertex behind the eye counts as covering the whole view, which at worst draws too much
        // or joins too little.
        area = area.Union(seen.w > 0 ? Rect{Vec2(seen) / seen.w, Vec2(seen) / seen.w} : kWholeView);
        // The slack keeps rounding at a texture's edge from passing for repetition, which would
        // split batches.
        repeats |= texture && !Rect{Vec2(-0.001f), Vec2(1.001f)}.Contains(vertex.uv);
        shows |= vertex.color.a > 0;
        // The transform and additive are baked in here, so calls that differ in them can still
        // share a batch.
        vertices_.push_back({world, vertex.uv, Premultiplied(vertex.color, additive)});
    }
    if (!shows || !area.Overlaps(kWholeView)) return vertices_.resize(first), nullptr;

    // It may join an earlier batch of its kind, as long as nothing drawn since then lies under it.
    for (auto batch = batches_.rbegin(); batch != batches_.rend(); ++batch) {
        std::vector<Rect>& covered = batch->covered;
        // Triangles in a batch keep their order, so overlapping one of the same kind is no
        // obstacle. Of an icon, a text and a second icon from the same texture, the last joins the
        // first unless it overlaps the text.
        if (batch->texture == texture && batch->repeats == repeats && batch->clip == clip) {
            // A union covers at least what its parts did, so running out of room can only prevent
            // a later join, not allow a wrong one.
            covered.size() < kMostAreas ? covered.push_back(area) : void(covered.back() = covered.back().Union(area));
            return &*batch;
        }
        if (std::ranges::any_of(covered, [&](const Rect& other) { return other.Overlaps(area); })) break;
    }
    return &batches_.emplace_back(Batch{texture, repeats, clip, {area}});
}

void Painter::Flush() {
    if (batches_.empty()) return;
    std::vector<uint32_t> indices;
    for (const Batch& batch : batches_) {
        indices.insert(indices.end(), batch.indices.begin(), batch.indices.end());
        // An icon draws itself, so this comes before any state is set.
        if (batch.texture) batch.texture->Upload(batch.finestLevel);
    }

    [[clang::no_destroy]] static const GlName layout(GlName::Kind::VertexArray), vertexBuffer(GlName::Kind::Buffer),
        indexBuffer(GlName::Kind::Buffer);
    // Bound first, because it records the index buffer and the attributes set below.
    glBindVertexArray(layout);
    Gl::Fill(GL_ARRAY_BUFFER, vertexBuffer, vertices_, GL_STREAM_DRAW);
    Gl::Fill(GL_ELEMENT_ARRAY_BUFFER, indexBuffer, indices, GL_STREAM_DRAW);
    Gl::SetAttribute(0, 3, GL_FLOAT, sizeof(PackedVertex), offsetof(PackedVertex, position));
    Gl::SetAttribute(1, 2, GL_FLOAT, sizeof(PackedVertex), offsetof(PackedVertex, uv));
    Gl::SetAttribute(2, 4, GL_UNSIGNED_BYTE, sizeof(PackedVertex), offsetof(PackedVertex, color));
    Gl::SetAttribute(3, 2, GL_FLOAT, sizeof(PackedVertex), offsetof(PackedVertex, shadowUv));
    Gl::SetAttribute(4, 2, GL_FLOAT, sizeof(PackedVertex), offsetof(PackedVertex, overUv));
    Gl::SetAttribute(5, 4, GL_UNSIGNED_BYTE, sizeof(PackedVertex), offsetof(PackedVertex, shadowColor));
    Gl::SetAttribute(6, 2, GL_UNSIGNED_BYTE, sizeof(PackedVertex), offsetof(PackedVertex, fade));
    for (const auto [location, offset] :
         {std::pair(7, offsetof(PackedVertex, within)), std::pair(8, offsetof(PackedVertex, overWithin))}) {
        glEnableVertexAttribArray(location);
        // The shader takes these as whole numbers, which needs the integer call; the usual one
        // would convert them to floats.
        glVertexAttribIPointer(location, 4, GL_UNSIGNED_SHORT, sizeof(PackedVertex),
                               reinterpret_cast<const void*>(offset));
    }
    Gl::SetDepth(hidesBehindModels_ ? Gl::Depth::Test : Gl::Depth::Ignore);
    Gl::SetBlending(true);
    Gl::SetCulling(GL_NONE);

    for (size_t first = 0; const Batch& batch : batches_) {
        Draw(batch, first);
        // Counted even when Draw leaves a batch out, so that later ones still find their indices.
        first += batch.indices.size();
    }
    vertices_.clear();
    batches_.clear();
}

void Painter::Draw(const Batch& batch, size_t firstIndex) const {
    static Shader shader(kVertexSource, kFragmentSource, {"TEXTURED", "MASKED"});
    shader.Use((batch.texture ? kTextured : 0) | (batch.clip ? kMasked : 0));
    shader.Set("uWorldToClip", worldToClip_);
    if (batch.texture) {
        const unsigned texture = batch.texture->Upload(batch.finestLevel);
        if (!texture) return;  // An icon that waits for its turn to be drawn.
        Gl::BindTexture(texture, batch.repeats);
        shader.Set("uTextureSize", Vec2(batch.texture->Size()));
    }
    if (const auto& mask = batch.clip) {
        const Vec2 half = mask->rect.Size() / 2.0f;
        // No more than half the shorter side: a 100 by 20 rectangle asked for a radius of 50 gets
        // 10, and the inner half size is 40 by 0.
        const float radius = std::max(0.0f, std::min({mask->radius, half.x, half.y}));
        // Takes world positions back to the clip's own space, so a turned clip is still tested as
        // an upright rectangle.
        shader.Set("uWorldToMask", glm::inverse(mask->toWorld));
        shader.Set("uMask", Vec4(mask->rect.Center(), half - radius));
        shader.Set("uMaskRadius", radius);
    }
    Gl::DrawTriangles(firstIndex, batch.indices.size());
}
