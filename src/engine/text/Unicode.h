#pragma once

#include <string>
#include <string_view>

/// A byte that is not part of a valid sequence becomes U+FFFD.
std::u32string DecodeUtf8(std::string_view text);
std::string EncodeUtf8(std::u32string_view text);

/// A letter of a script that runs from right to left.
bool IsRightToLeftLetter(char32_t character);
/// A control or direction mark, which takes no room.
bool IsInvisible(char32_t character);
/// An accent, vowel sign or tone mark, which belongs to the character before it.
bool IsCombining(char32_t character);
