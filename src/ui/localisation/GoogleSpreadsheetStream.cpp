/*
 * Fetches a sheet in a routine that polls a web request once a frame and records the outcome in a
 * shared stream object. FetchSpreadsheet hands that object back without waiting for the result,
 * which is read from it later or in the callback. DecodeSpecialCharsFromCSV is a separate step for
 * single cells.
 */
#include "ui/localisation/GoogleSpreadsheetStream.h"

#include "analytics/device/ServiceSettings.h"
#include "core/Log.h"
#include "core/Strings.h"
#include "platform/WebRequest.h"

std::shared_ptr<GoogleSpreadsheetStream> GoogleSpreadsheetStream::FetchSpreadsheet(std::string documentId,
                                                                                   Component* owningScript,
                                                                                   ResultCallback onFetchEnded,
                                                                                   std::string sheetId) {
    if (!owningScript)
        throw std::invalid_argument(
            "FetchSpreadsheet Invoked. However, you CANNOT have the owningScript be NULL. This is a critical item");
    const auto stream = std::make_shared<GoogleSpreadsheetStream>(GoogleSpreadsheetStream{
        .onFetchEnded = std::move(onFetchEnded), .DocumentID = std::move(documentId), .SheetID = std::move(sheetId)});
    owningScript->StartRoutine(Fetch(stream));
    return stream;
}

std::string GoogleSpreadsheetStream::FullURL() const {
    // A SheetID of 7 adds &gid=7; an empty one leaves the parameter out.
    return fmt::format("{}/spreadsheets/d/{}/export?format=tsv{}{}", ServiceSettings::Get().spreadsheetAddress,
                       WebRequest::Escape(DocumentID), SheetID.empty() ? "" : "&gid=", WebRequest::Escape(SheetID));
}

// Takes the pointer by value, so the coroutine keeps the stream alive across its waits even if the
// caller lets go of it.
Routine GoogleSpreadsheetStream::Fetch(std::shared_ptr<GoogleSpreadsheetStream> stream) {
    WebRequest& request =
        stream->webRequestHandler.emplace(WebRequest::Post(stream->FullURL(), stream->webRequestForm));
    while (!request.Poll()) co_await NextFrame();

    if (request.Error().empty()) {
        stream->Status = FetchResult::Success;
        stream->DocumentContents = request.Body();
    } else {
        stream->Status = FetchResult::Failed;
        Log::Error("Failed to communicate with \"{}\"... Error returned as {}", stream->FullURL(), request.Error());
    }
    // Comes last, so the callback finds the status and contents already set.
    if (stream->onFetchEnded) stream->onFetchEnded(*stream, stream->Status);
}

std::string GoogleSpreadsheetStream::DecodeSpecialCharsFromCSV(std::string value) {
    // For a value of nothing but quotes the search gives npos; npos + 1 wraps to 0, and the whole
    // value is erased.
    value.erase(value.find_last_not_of(TRIM_CHARS) + 1);
    value.erase(0, value.find_first_not_of(TRIM_CHARS));
    // Drops each backslash, so a typed \n leaves just an n; line breaks come from the tag replaced
    // below.
    std::erase(value, '\\');
    return ReplaceAll(ReplaceAll(std::move(value), "<br>", "\n"), "<c>", ",");
}
