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

    /// `stroke` is in ems. When the sheet runs out of room the glyph is a blank, and the next frame starts a new sheet.
    Entry Find(const Font::Face& face, uint32_t glyph, float pixelsPerEm, float stroke);
    Texture& Sheet() { return sheet_; }

private:
    static constexpr int kSide = 2048;

    struct Key {
        const Typeface* typeface;
        uint32_t glyph;
        int sizeStep;
        float weight, stroke;

        auto operator<=>(const Key&) const = default;
    };
    struct Shelf {
        int y, height, used;
    };

    void Clear();
    Entry Add(const Key& key);
    std::optional<glm::ivec2> Allocate(glm::ivec2 size);

    std::map<Key, Entry> entries_;
    std::vector<Shelf> shelves_;
    CoverageTexture sheet_{glm::ivec2(kSide)};
    std::optional<int> filledInFrame_;
};
