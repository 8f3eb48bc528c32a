#pragma once

#include "core/Color.h"
#include "core/Rect.h"

#include <array>
#include <limits>
#include <optional>
#include <span>
#include <vector>

class Texture;

/// Draws flat, unlit, see-through triangles, each over those before it. It gathers them into as few draws as their
/// textures, clips and overlaps allow, so callers need not. Textures must last until the frame has been drawn.
class Painter {
public:
    struct Vertex {
        Vec3 position;
        Vec2 uv;
        Color color;
    };
    /// A rounded rectangle, with smooth edges, outside which nothing is drawn.
    struct Clip {
        Rect rect;
        float radius = 0;
        Mat4 toWorld{1};  ///< From the space that the rectangle is in.

        bool operator==(const Clip&) const = default;
    };
    /// What a quad reads from a sheet of coverage (CoverageTexture), such as an atlas of glyphs.
    struct Coverage {
        Rect uv;      ///< At the quad's bottom left and top right.
        Rect within;  ///< The part of the sheet that it is read from: beyond it, it is blank.
    };
    /// A quad of a sheet of coverage: `coverage` in `color` over a shadow in `shadowColor`, which is the same coverage
    /// read elsewhere, composited before they are blended and then faded by `fade`. While it fades, it gives way to
    /// `over`, a coverage of `overAlpha` that the caller draws over it next at the same fade, as far as that covers it:
    /// so the two fade as one piece, and what is under never shows through what is over.
    struct Letter {
        Rect rect;
        Coverage coverage;
        Color color;
        Rect shadowUv{};  ///< At the quad's bottom left and top right.
        Color shadowColor = kClear;
        Coverage over{};
        float overAlpha = 0;
        float fade = 1;
    };

    // These hold for whatever is drawn next.
    Mat4 toWorld{1};  ///< From the space of the vertices. On a screen surface, the world's x and y are screen pixels.
    std::optional<Clip> clip;
    float additive = 0;  ///< At 1, colours add light instead of covering.

    /// How many pixels of the picture one unit covers at the origin of `toWorld`; 0 behind the eye.
    float PixelsPerUnit() const;

    /// Three indices make a triangle, which is seen from both sides. A null texture is plain white.
    void DrawTriangles(Texture* texture, std::span<const Vertex> vertices, std::span<const uint16_t> indices);
    /// Every four vertices, in order around it, make a quadrilateral.
    void DrawQuads(Texture* texture, std::span<const Vertex> vertices);
    void DrawRect(Texture* texture, const Rect& rect, Color color, const Rect& uv = kUnitRect);
    /// Quads of one sheet of coverage, each as Letter says.
    void DrawLetters(Texture& sheet, std::span<const Letter> letters);

    // For the drawing code.

    Painter(const Mat4& worldToClip, glm::ivec2 pixels, bool hidesBehindModels)
        : worldToClip_(worldToClip), pixels_(pixels), hidesBehindModels_(hidesBehindModels) {}
    /// Puts the fields above back as they began.
    void ResetState();
    /// Draws what has been gathered.
    void Flush();

private:
    struct PackedVertex {
        Vec3 position;
        Vec2 uv;
        glm::u8vec4 color;
        // Only letters need these; anything else is drawn as a letter with no shadow, which does not fade.
        Vec2 shadowUv{0}, overUv{0};
        glm::u8vec4 shadowColor{0};
        glm::u8vec2 fade{255, 0};               ///< And the alpha of what is over it.
        glm::u16vec4 within{0}, overWithin{0};  ///< In texels; none for anything but a letter.
    };
    struct Batch {
        Texture* texture;
        bool repeats;
        std::optional<Clip> clip;
        std::vector<Rect> covered;
        std::vector<uint32_t> indices;
        int finestLevel = std::numeric_limits<int>::max();  ///< Of the texture's mipmaps that the triangles show.
    };

    /// Stores the vertices, and gives the batch that their triangles belong in; null when they are out of sight.
    /// Leaves where the vertices fall in the picture in `seen_`.
    Batch* Take(Texture* texture, std::span<const Vertex> vertices);
    /// Adds a triangle of the vertices last taken.
    void AddTriangle(Batch& batch, std::span<const Vertex> vertices, std::array<uint32_t, 3> corners);
    void AddQuads(Batch& batch, std::span<const Vertex> vertices);
    void Draw(const Batch& batch, size_t firstIndex) const;

    Mat4 worldToClip_;
    Vec2 pixels_;
    bool hidesBehindModels_;
    std::vector<PackedVertex> vertices_;
    std::vector<Vec3> seen_;  ///< In pixels, with the eye's distance; that is 0 or less behind the eye.
    std::vector<Batch> batches_;
};
