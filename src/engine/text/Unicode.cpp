/*
 * Converts between UTF-8 and code points, and sorts code points into the classes that shaping and
 * wrapping ask about. Decoding never fails: malformed input turns into U+FFFD and reading goes on
 * behind it. The classes are plain range checks with both ends included.
 */
#include "engine/text/Unicode.h"

#include <bit>

namespace {

constexpr char32_t kReplacement = 0xFFFD;

bool Within(char32_t character, char32_t first, char32_t last) { return character >= first && character <= last; }

/// Takes one character off the front.
char32_t TakeCharacter(std::string_view& text) {
    const auto lead = static_cast<unsigned char>(text.front());
    text.remove_prefix(1);
    // The leading ones give the length: 0xC3 has two. A single one marks a trailing byte that has
    // lost its lead.
    const int length = std::countl_one(lead);
    if (length == 0) return lead;
    if (length == 1 || length > 4) return kReplacement;

    char32_t character = lead & 0x7F >> length;
    for (int i = 1; i < length; ++i) {
        // The byte that breaks a sequence is not consumed, so 0xC3 followed by 'A' gives U+FFFD
        // and then the 'A'.
        if (text.empty() || (text.front() & 0xC0) != 0x80) return kReplacement;
        character = character << 6 | (text.front() & 0x3F);
        text.remove_prefix(1);
    }
    // Refuses characters written with more bytes than they need, such as 0xC0 0x80 for zero, as
    // well as surrogates and values past the last code point.
    constexpr char32_t kLeastOfLength[] = {0, 0, 0x80, 0x800, 0x10000};
    return Within(character, kLeastOfLength[length], 0x10FFFF) && !Within(character, 0xD800, 0xDFFF) ? character
                                                                                                     : kReplacement;
}

}  // namespace

std::u32string DecodeUtf8(std::string_view text) {
    std::u32string characters;
    while (!text.empty()) characters += TakeCharacter(text);
    return characters;
}

std::string EncodeUtf8(std::u32string_view text) {
    std::string bytes;
    for (const char32_t character : text) {
        const int trailing = (character >= 0x80) + (character >= 0x800) + (character >= 0x10000);
        constexpr char32_t kLeads[] = {0, 0xC0, 0xE0, 0xF0};
        // U+E9 has one trailing byte: 0xC0 | 3 gives 0xC3, and its low six bits give 0xA9.
        bytes += static_cast<char>(kLeads[trailing] | character >> 6 * trailing);
        for (int i = trailing - 1; i >= 0; --i) bytes += static_cast<char>(0x80 | (character >> 6 * i & 0x3F));
    }
    return bytes;
}

bool IsRightToLeftLetter(char32_t c) {
    return Within(c, 0x590, 0x8FF) || Within(c, 0xFB1D, 0xFDFF) || Within(c, 0xFE70, 0xFEFC);
}

bool IsInvisible(char32_t c) {
    // Includes the line end that <br> becomes and the isolates that ShapedText inserts.
    return c < 0x20 || Within(c, 0x7F, 0x9F) || c == 0xAD || Within(c, 0x200B, 0x200F) || Within(c, 0x2028, 0x202E) ||
           Within(c, 0x2060, 0x206F) || Within(c, 0xFE00, 0xFE0F) || c == 0xFEFF;
}

bool IsCombining(char32_t c) {
    return Within(c, 0x300, 0x36F) || Within(c, 0x64B, 0x65F) || c == 0xE31 || Within(c, 0xE33, 0xE3A) ||
           Within(c, 0xE47, 0xE4E) || Within(c, 0x3099, 0x309A);
}
