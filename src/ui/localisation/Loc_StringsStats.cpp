/*
 * Reads the tab-separated text table into records, or a resource into plain rows of cells. Both
 * ways drop the first line and share the same line splitting, but only the records check the
 * number of columns and the ids.
 */
#include "ui/localisation/Loc_StringsStats.h"

#include "core/Log.h"
#include "core/Strings.h"
#include "engine/resources/Resources.h"
#include "ui/localisation/LocLanguages.h"

namespace {

// The lines are views into the caller's text, which has to outlive them.
std::vector<std::string_view> LinesBelowHeader(std::string_view text) {
    std::vector<std::string_view> lines;
    for (std::string_view line : Split(text, '\n') | std::views::drop(1)) {
        while (line.ends_with('\r')) line.remove_suffix(1);
        if (!line.empty()) lines.push_back(line);
    }
    return lines;
}

std::vector<std::string> Cells(std::string_view line, char separator) {
    const std::vector<std::string_view> cells = Split(line, separator);
    return {cells.begin(), cells.end()};
}

Loc_StringsStats::Loc_StringsStat ReadRow(std::string_view line) {
    constexpr size_t kColumns = 1 + kLanguageCount;
    const std::vector<std::string> cells = Cells(line, '\t');
    if (cells.size() < kColumns) throw std::runtime_error(fmt::format("The row '{}' is short of a language", cells[0]));
    // Expands to cells[0] to cells[13] as the record's initialisers, so its fields must stay in
    // the order of the columns: the id, then the languages. Further columns are ignored.
    return [&]<size_t... Column>(std::index_sequence<Column...>) {
        return Loc_StringsStats::Loc_StringsStat{cells[Column]...};
    }(std::make_index_sequence<kColumns>());
}

}  // namespace

void Loc_StringsStats::ReadFromString(std::string_view text) {
    // Both containers are filled locally and moved in only at the end, so an exception leaves the
    // earlier table in place.
    std::vector<Loc_StringsStat> rows;
    std::map<std::string, Loc_StringsStat> rowsById;
    for (const std::string_view line : LinesBelowHeader(text)) {
        // Lines of mere spaces get this far, as LinesBelowHeader drops only empty ones.
        if (Trim(line).empty()) continue;
        const Loc_StringsStat& row = rows.emplace_back(ReadRow(line));
        if (!rowsById.emplace(row.iD, row).second)
            throw std::runtime_error(fmt::format("The id '{}' is used twice", row.iD));
    }
    stats = std::move(rows);
    statsById = std::move(rowsById);
}

std::optional<NBUtils::CSV::Rows> NBUtils::CSV::PopulateFromCSV(std::string_view resource, bool isTabs) {
    // An unreadable resource counts as an empty one and ends in the same error below.
    const std::string text = Resources::ReadText(resource).value_or("");
    Rows rows;
    for (const std::string_view line : LinesBelowHeader(text)) rows.push_back(Cells(line, isTabs ? '\t' : ','));
    if (!rows.empty()) return rows;
    Log::Error("There was no data in this CSV: {}", resource);
    return std::nullopt;
}
