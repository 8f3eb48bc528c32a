#pragma once

#include "engine/scene/Component.h"
#include "platform/WebRequest.h"

#include <optional>
#include <string>

/// For developers: fetches one sheet of an online spreadsheet, as tab-separated text. It tries once.
class GoogleSpreadsheetStream {
public:
    enum class FetchResult { Running, Failed, Success };
    using ResultCallback = std::function<void(GoogleSpreadsheetStream&, FetchResult)>;

    // Regular expressions, for whoever takes the text apart.
    /// A comma outside double quotes.
    static constexpr char SPLIT_RE[] = R"(,(?=(?:[^"]*"[^"]*")*(?![^"]*")))";
    static constexpr char LINE_SPLIT_RE[] = R"(\r\n|\n\r|\n|\r)";
    static constexpr char TRIM_CHARS[] = "\"";

    ResultCallback onFetchEnded;
    WebRequest::Form webRequestForm;                     ///< Sent empty: the export needs nothing but the address.
    std::optional<WebRequest> googleCredentialsRequest;  ///< Kept free for a sheet that is not public.
    std::optional<WebRequest> webRequestHandler;         ///< While the fetch runs, and after it.
    FetchResult Status = FetchResult::Running;
    std::string DocumentID;
    std::string SheetID;           ///< Empty for the first sheet.
    std::string DocumentContents;  ///< Empty unless it has succeeded.

    /// The fetch is a routine of `owningScript`, and is abandoned with it. Throws without one.
    static std::shared_ptr<GoogleSpreadsheetStream> FetchSpreadsheet(std::string documentId, Component* owningScript,
                                                                     ResultCallback onFetchEnded,
                                                                     std::string sheetId = "");
    /// Undoes a cell's quoting: "<br>" is a line break and "<c>" a comma.
    static std::string DecodeSpecialCharsFromCSV(std::string value);

    std::string FullURL() const;

private:
    static Routine Fetch(std::shared_ptr<GoogleSpreadsheetStream> stream);
};
