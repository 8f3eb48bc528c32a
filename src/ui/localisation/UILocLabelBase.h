#pragma once

#include "core/Color.h"
#include "engine/scene/Component.h"
#include "ui/localisation/LocIDProperty.h"

#include <fmt/format.h>

class FontOverrideScriptable;

/// Shows one row of the text table in the current language, or else a text that code has set directly.
class UILocLabelBase : public Component {
public:
    using Substitutes = std::vector<std::string>;

    bool isTranslated = true;                          ///< If not, the table never changes what it shows.
    LocIDProperty csvLineNo = static_cast<LocIDs>(1);  ///< None shows an empty text.
    Substitutes substituteStrings;                     ///< For the placeholders "[0]", "[1]", ...

    static void Describe(Fields<UILocLabelBase>& fields);
    void OnCreated() override;
    void OnActivated() override { Refresh(); }
    void OnFirstFrame() override { Refresh(); }

    /// Shows this row, also in place of a direct text.
    void SetCSVLineNo(int row);
    void SetCSVLineNo(LocIDs id) { SetCSVLineNo(static_cast<int>(id)); }
    /// The same, with whatever SetSubstituteStrings takes: `SetCSVLineNo(LocIDs::Track, round + 1)`.
    template <class Row, class... Values>
    void SetCSVLineNo(Row row, const Values&... values)
        requires(sizeof...(Values) > 0)
    {
        substituteStrings = ConvertParamsToSubstrings(values...);
        SetCSVLineNo(static_cast<int>(row));
    }
    /// Takes one list of texts, or any number of values that can be formatted.
    template <class... Values> void SetSubstituteStrings(const Values&... values) {
        substituteStrings = ConvertParamsToSubstrings(values...);
        Refresh();
    }
    /// The text stays through changes of language, until the next SetCSVLineNo.
    void SetTextDirectly(std::string text);

    virtual Color TextColour() const { return textColour; }
    virtual void SetTextColour(Color colour) { textColour = colour; }
    virtual void Refresh();

protected:
    virtual bool IsTextInitialised() const = 0;
    /// Finds the element that shows the text, and remembers how it was authored.
    virtual void Init() = 0;
    virtual void SetTextContent(const std::string& text, bool isRightToLeftLanguage) = 0;
    /// Stands in for an empty cell.
    virtual std::string DefaultText() const { return "MISSING!"; }
    /// Null for a language that has no override.
    virtual void OverrideFont(const FontOverrideScriptable* /*fontOverride*/) {}

    void EnsureInitialised();

private:
    static Substitutes ConvertParamsToSubstrings(const Substitutes& texts) { return texts; }
    template <class... Values> static Substitutes ConvertParamsToSubstrings(const Values&... values) {
        return {ToText(values)...};
    }
    template <class Value> static std::string ToText(const std::optional<Value>& value) {
        return value ? ToText(*value) : "";
    }
    template <class Value> static std::string ToText(const Value& value) {
        try {
            return fmt::format("{}", value);
        } catch (const std::exception&) {
            return "Error";
        }
    }

    Color textColour;
    std::string directText;
    bool isSetDirectly = false;
};
