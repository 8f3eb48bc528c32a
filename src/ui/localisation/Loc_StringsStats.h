#pragma once

// For developers: two ways to read the text table outside the game.

#include <map>
#include <optional>
#include <string>
#include <vector>

/// The table as a record for each row.
class Loc_StringsStats {
public:
    struct Loc_StringsStat {
        std::string iD, eNGLISH, fRENCH, iTALIAN, gERMAN, sPANISH, sIMPLIFIED_CHINESE, tRADITIONAL_CHINESE, jAPANESE,
            kOREAN, bRAZILIAN_PORTUGUESE, rUSSIAN, tHAI, aRABIC;
    };

    static inline std::vector<Loc_StringsStat> stats;  ///< In the order of the file.
    static inline std::map<std::string, Loc_StringsStat> statsById;

    /// Skips the header and blank lines. Throws, and keeps what it had, for a short row or a repeated id.
    static void ReadFromString(std::string_view text);
};

namespace NBUtils::CSV {

using Rows = std::vector<std::vector<std::string>>;

/// The cells of a resource, named with its extension, without its header and empty lines. No quoting is understood.
/// Logs an error, and gives nothing, when no row is left.
std::optional<Rows> PopulateFromCSV(std::string_view resource, bool isTabs);

}  // namespace NBUtils::CSV
