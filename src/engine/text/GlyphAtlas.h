#pragma once

#include "core/Rect.h"
#include "engine/render/Texture.h"
#include "engine/text/Font.h"

#include <cstdint>
#include <map>

/// One sheet of the glyphs in use, each drawn at about the size at which it is shown.
class GlyphAtlas {
public:
    struct Entry {
        Rect bounds;  ///< In ems from the pen; empty for a blank.
        Rect uv;
    };

    static GlyphAtlas& Shared();

    /// `stroke` is in ems. A glyph that is `moving`, growing or shrinking from one frame to the next, may be given one
    /// already drawn up to twice as large as it is shown: a text that pops out, or settles after it has popped in, then
    /// takes no room for every size that it passes. Null when the sheet has no room left: draw what has been found on
    /// it, then StartAfresh.
    std::optional<Entry> Find(const Font::Face& face, uint32_t glyph, float pixelsPerEm, float stroke, bool moving);
    void StartAfresh();
    Texture& Sheet() { return sheet_; }

private:
    static constexpr int kSide = 2048;

    struct Key {
        const Typeface* typeface;
        uint32_t glyph;
        float weight, stroke;
        int sizeStep;  ///< Last, so that the sizes of a glyph lie together.

        auto operator<=>(const Key&) const = default;
    };
    struct Shelf {
        int y, height, used;
    };

    std::optional<Entry> Add(const Key& key);
    std::optional<glm::ivec2> Allocate(glm::ivec2 size);

    std::map<Key, Entry> entries_;
    std::vector<Shelf> shelves_;
    CoverageTexture sheet_{glm::ivec2(kSide)};
};
