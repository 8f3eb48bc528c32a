#pragma once

#include "core/Color.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

/// What the tags around one character say about it.
struct Emphasis {
    std::optional<Color> color;
    float scale = 1;
    bool underline = false;
    std::string picture;  ///< The path of a picture that stands in the character's place.
};

/// A text without its tags, and the emphasis of each character.
struct MarkedText {
    std::u32string characters;
    std::vector<Emphasis> emphasis;

    /// Takes the text as it stands.
    static MarkedText Plain(std::string_view text);
    /// Reads <color=sun>, <size=150%> and <u> with their closing tags, <br> and <sprite=UI/Icons/Coin>. Anything else
    /// in angle brackets is text, and so is everything between <plain> and the last </plain>.
    static MarkedText Rich(std::string_view text);

    void Insert(size_t index, char32_t character, Emphasis look);
};
