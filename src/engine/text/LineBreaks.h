#pragma once

#include <string_view>
#include <vector>

enum class LineBreak : char { Never, Allowed, Forced };

/// For each character, whether a line may end after it. The end of the text is a forced break.
std::vector<LineBreak> FindLineBreaks(std::u32string_view text);
