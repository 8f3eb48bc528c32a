#pragma once

#include <array>
#include <string_view>

/// The versions of the save data.
namespace CurrentBundleVersion {

/// The earlier ones, oldest first.
inline constexpr std::array<std::string_view, 9> VersionHistory{"1.0", "1.1", "1.2", "1.3", "1.4",
                                                                "1.5", "1.6", "1.7", "3.4"};
inline constexpr std::string_view Version = "3.9";
inline constexpr std::string_view BuildDate = "2021-07-09";

}  // namespace CurrentBundleVersion
