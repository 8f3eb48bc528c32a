#pragma once

#include "core/Color.h"
#include "engine/resources/Resources.h"

class Typeface;

/// A list of faces, of which each character takes the first that has it.
class Font final : public Asset {
public:
    struct Face {
        std::string file;
        int index = 0;            ///< Which face, in a file that holds several.
        float scale = 1;          ///< Brings its letters to the size of the first face's.
        float weight = 0;         ///< Ems by which its letters are thickened.
        float lineHeight = 1.1f;  ///< Ems from one line to the next, where a text uses this face.

        static void Describe(Fields<Face>& fields);
        /// The file is opened on first need.
        const Typeface& Open() const;

    private:
        mutable const Typeface* typeface_ = nullptr;
    };

    std::vector<Face> faces;
    AssetRef<Font> fallback;  ///< Asked for whatever none of the faces has.
    float capHeight = 0.68f;  ///< Ems. A line is centred on its capitals.

    static void Describe(Fields<Font>& fields);

    /// Null when no face has the character.
    const Face* FaceFor(char32_t character) const;
};

/// How letters are dressed. Lengths are in ems.
class TextStyle final : public Asset {
public:
    float stroke = 0;  ///< The width of the outline.
    Color strokeColor = kBlack;
    Vec2 shadow{0};  ///< How far the shadow of the outlined letter is moved.
    Color shadowColor = kClear;
    bool underline = false;

    static void Describe(Fields<TextStyle>& fields);
};
