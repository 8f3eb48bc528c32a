#include "engine/text/LineBreaks.h"

#include <linebreak.h>
#include <thai/thwbrk.h>

#include <algorithm>

namespace {

bool IsThai(char32_t character) { return character >= 0xE01 && character <= 0xE5B; }
bool IsHangul(char32_t character) { return character >= 0xAC00 && character <= 0xD7A3; }

bool IsDigit(char32_t character) {
    return (character >= '0' && character <= '9') || (character >= 0x660 && character <= 0x669) ||
           (character >= 0x6F0 && character <= 0x6F9) || (character >= 0xFF10 && character <= 0xFF19);
}

/// What may stand between a number and its word: spaces and the marks that isolate a number in right-to-left text.
bool IsJoiner(char32_t character) {
    return character == ' ' || character == 0xA0 || character == 0x3000 ||
           (character >= 0x2066 && character <= 0x2069) || character == 0x200E || character == 0x200F ||
           character == 0x61C;
}

/// "20 coins" and "20枚" are one thing to a reader: a line never ends between a number and the word after it.
void KeepNumbersWithTheirWords(std::u32string_view text, std::vector<LineBreak>& breaks) {
    for (size_t i = 0; i + 1 < text.size(); ++i) {
        if (!IsDigit(text[i]) || IsDigit(text[i + 1])) continue;
        for (size_t j = i; j + 1 < text.size() && breaks[j] != LineBreak::Forced; ++j) {
            breaks[j] = LineBreak::Never;
            if (!IsJoiner(text[j + 1])) break;
        }
    }
}

/// Thai is written without spaces, so only a dictionary knows where its words end.
void AllowThaiBreaks(std::u32string_view text, std::vector<LineBreak>& breaks) {
    static ThBrk* const dictionary = th_brk_new(nullptr);
    const std::wstring wide(text.begin(), text.end());
    std::vector<int> starts(text.size());
    starts.resize(th_brk_wc_find_breaks(dictionary, wide.c_str(), starts.data(), starts.size()));
    for (const size_t start : starts)
        if (start > 0 && start < text.size() && IsThai(text[start - 1]) && IsThai(text[start]))
            breaks[start - 1] = LineBreak::Allowed;
}

}  // namespace

std::vector<LineBreak> FindLineBreaks(std::u32string_view text) {
    if (text.empty()) return {};
    [[maybe_unused]] static const bool ready = (init_linebreak(), true);

    const std::vector<utf32_t> codes(text.begin(), text.end());
    std::vector<char> found(text.size());
    set_linebreaks_utf32(codes.data(), codes.size(), nullptr, found.data());

    std::vector breaks(text.size(), LineBreak::Never);
    for (size_t i = 0; i + 1 < text.size(); ++i) {
        const bool insideKoreanWord = IsHangul(text[i + 1]) && text[i] != ' ';
        if (found[i] == LINEBREAK_MUSTBREAK) breaks[i] = LineBreak::Forced;
        if (found[i] == LINEBREAK_ALLOWBREAK && !insideKoreanWord) breaks[i] = LineBreak::Allowed;
    }
    if (std::ranges::any_of(text, IsThai)) AllowThaiBreaks(text, breaks);
    KeepNumbersWithTheirWords(text, breaks);
    breaks.back() = LineBreak::Forced;
    return breaks;
}
