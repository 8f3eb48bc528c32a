#pragma once

#include <array>

/// The names are spelled into stored keys.
enum class CurrencyTypes { Coins, Clovers, EasterEggs, Count };

inline constexpr std::array kCurrencies{CurrencyTypes::Coins, CurrencyTypes::Clovers, CurrencyTypes::EasterEggs};
