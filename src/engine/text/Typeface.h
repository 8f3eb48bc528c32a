#pragma once

#include "core/Math.h"

#include <cstdint>
#include <string>
#include <vector>

struct FT_FaceRec_;

/// One glyph as coverage, 0..255, in rows from the top.
struct GlyphBitmap {
    glm::ivec2 size{0};
    glm::ivec2 corner{0};  ///< Its bottom left, in pixels from the pen.
    std::vector<uint8_t> pixels;
};

/// One face of a font file, open for the rest of the run.
class Typeface {
public:
    /// Faces stay at this size, so that a text is shaped once for all the sizes at which it is drawn.
    static constexpr int kShapingPixels = 256;

    /// Looks among the resources in Fonts/, then among the system's fonts. Throws when the file is in neither.
    static const Typeface& Open(const std::string& fileName, int index);

    bool Has(char32_t character) const;
    /// Draws a glyph at `pixelsPerEm`, thickened by `weight` and then grown all round by `stroke`, both in ems.
    GlyphBitmap Rasterise(uint32_t glyph, float pixelsPerEm, float weight, float stroke) const;

    FT_FaceRec_* Handle() const { return face_; }

private:
    FT_FaceRec_* face_ = nullptr;
};
