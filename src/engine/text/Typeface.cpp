/*
 * Opens font files through FreeType and draws single glyphs as coverage. Open finds a file, sets
 * its face to the shaping size and keeps it, so later calls return the same object. Rasterise
 * loads an outline at that size, thickens it, scales it to the size wanted, strokes it and renders
 * it. It works in the face's one glyph slot, which the next load overwrites.
 */
#include "engine/text/Typeface.h"

#include "engine/resources/Resources.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_OUTLINE_H
#include FT_STROKER_H

#include <fmt/format.h>
#include <map>

namespace {

constexpr float kSubpixels = 64;  // FreeType counts lengths in these.

FT_Library Library() {
    static const FT_Library library = [] {
        FT_Library made = nullptr;
        if (FT_Init_FreeType(&made)) throw std::runtime_error("FreeType could not start");
        return made;
    }();
    return library;
}

std::filesystem::path LocateFont(const std::string& fileName) {
    if (const auto packaged = Resources::Locate("Fonts/" + fileName)) return *packaged;
    for (const char* folder : {"/usr/share/fonts", "/usr/local/share/fonts", "/system/fonts"}) {
        // With an error code, a folder that does not exist gives an empty walk instead of an
        // exception.
        std::error_code absent;
        for (const auto& entry : std::filesystem::recursive_directory_iterator(folder, absent))
            if (entry.path().filename() == fileName) return entry.path();
    }
    throw std::runtime_error(fmt::format("The font '{}' is not installed", fileName));
}

void Grow(FT_Glyph& glyph, float pixels) {
    FT_Stroker stroker = nullptr;
    if (FT_Stroker_New(Library(), &stroker)) return;
    FT_Stroker_Set(stroker, std::lround(pixels * kSubpixels), FT_STROKER_LINECAP_ROUND, FT_STROKER_LINEJOIN_ROUND, 0);
    FT_Glyph_StrokeBorder(&glyph, stroker, /*inside=*/false, /*destroy=*/true);
    FT_Stroker_Done(stroker);
}

GlyphBitmap Copy(const FT_BitmapGlyphRec& drawn) {
    const glm::ivec2 size(drawn.bitmap.width, drawn.bitmap.rows);
    // FreeType gives the top row's height above the baseline, so the bottom is that less the rows:
    // 20 with 26 rows gives -6.
    GlyphBitmap bitmap{size, {drawn.left, drawn.top - size.y}};
    for (int y = 0; y < size.y; ++y) {
        // Rows may be padded, so they are stepped by pitch, but only `size.x` bytes of each are
        // kept.
        const uint8_t* row = drawn.bitmap.buffer + y * drawn.bitmap.pitch;
        bitmap.pixels.insert(bitmap.pixels.end(), row, row + size.x);
    }
    return bitmap;
}

}  // namespace

const Typeface& Typeface::Open(const std::string& fileName, int index) {
    [[clang::no_destroy]] static std::map<std::pair<std::string, int>, Typeface> opened;
    // A map never moves its entries, so references handed out earlier stay valid. A new entry has
    // a null face_, and keeps it if LocateFont throws, so the next call tries again.
    Typeface& typeface = opened[{fileName, index}];
    if (typeface.face_) return typeface;

    if (FT_New_Face(Library(), LocateFont(fileName).c_str(), index, &typeface.face_))
        throw std::runtime_error(fmt::format("The font '{}' has no readable face {}", fileName, index));
    FT_Set_Pixel_Sizes(typeface.face_, 0, kShapingPixels);
    return typeface;
}

bool Typeface::Has(char32_t character) const { return FT_Get_Char_Index(face_, character) != 0; }

GlyphBitmap Typeface::Rasterise(uint32_t glyphIndex, float pixelsPerEm, float weight, float stroke) const {
    if (FT_Load_Glyph(face_, glyphIndex, FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP)) return {};
    FT_Outline& outline = face_->glyph->outline;
    if (outline.n_points == 0) return {};

    if (const FT_Pos thickening = std::lround(weight * kShapingPixels * kSubpixels)) {
        FT_Outline_Embolden(&outline, thickening);
        // Emboldening grows the outline to the right and up; moving it back by half spreads the
        // weight evenly on all sides.
        FT_Outline_Translate(&outline, -thickening / 2, -thickening / 2);
    }
    // In 16.16 fixed point: 64 pixels per em is a quarter of the shaping size, which gives 0x4000.
    const FT_Fixed scale = std::lround(pixelsPerEm / kShapingPixels * 0x10000);
    const FT_Matrix toSize{scale, 0, 0, scale};
    FT_Outline_Transform(&outline, &toSize);

    FT_Glyph glyph = nullptr;
    if (FT_Get_Glyph(face_->glyph, &glyph)) return {};
    if (stroke > 0) Grow(glyph, stroke * pixelsPerEm);
    // On success the outline is freed and `glyph` becomes a bitmap glyph, so the cast below holds
    // only if `drawn`. Either way one glyph is left to free.
    const bool drawn = !FT_Glyph_To_Bitmap(&glyph, FT_RENDER_MODE_NORMAL, nullptr, /*destroy=*/true);
    GlyphBitmap bitmap = drawn ? Copy(*reinterpret_cast<FT_BitmapGlyph>(glyph)) : GlyphBitmap{};
    FT_Done_Glyph(glyph);
    return bitmap;
}
