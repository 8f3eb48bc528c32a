#include "engine/text/LineBreaks.h"

#include <linebreak.h>
#include <thai/thwbrk.h>

#include <algorithm>

namespace {

bool IsThai(char32_t character) { return character >= 0xE01 && character <= 0xE5B; }
bool IsHangul(char32_t character) { return character >= 0xAC00 && character <= 0xD7A3; }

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
    breaks.back() = LineBreak::Forced;
    return breaks;
}
