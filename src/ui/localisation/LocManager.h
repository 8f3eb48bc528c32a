#pragma once

#include "engine/resources/Resources.h"
#include "engine/scene/Component.h"
#include "ui/localisation/LocIDs.h"
#include "ui/localisation/LocLanguages.h"

#include <array>

class Font;
class FontOverrideScriptable;

/// Holds the text table and the chosen language. It belongs on the root of the scene, because a change of
/// language reaches only the labels below it.
class LocManager final : public Component {
public:
    /// Which of a font override's materials a rich-text label takes.
    enum class FontStyles { Normal, Stroked, Underlined };

    /// One row of the table.
    struct LanguageStrings {
        std::vector<std::string> strings;

        const std::string& Get(LocLanguages language) const { return strings.at(static_cast<size_t>(language)); }
    };

    static constexpr std::string_view locFileName = "CSVs/Loc_Strings";
    static constexpr std::string_view locFileNameFull = "Assets/Resources/CSVs/Loc_Strings.csv";
    static constexpr const char* prefsKey = "CurrentLanguage";
    /// Stands for a line break inside a cell.
    static constexpr std::string_view newLineNewIdentifier = "\\n";

    static inline Ref<LocManager> instance;

    /// English until the first frame, which brings the stored language or else the device's.
    LocLanguages currentLanguage = LocLanguages::English;

    static void Describe(Fields<LocManager>& fields);
    void OnCreated() override;
    void OnFirstFrame() override;

    /// Rows count from 1. One outside the table gives an empty text and false.
    bool Get(int row, std::string& text) const;
    bool Get(LocIDs id, std::string& text) const { return Get(static_cast<int>(id), text); }
    /// Empty for a row outside the table.
    std::string Get(int row) const;
    std::string Get(LocIDs id) const { return Get(static_cast<int>(id)); }
    /// Throws when the id is not a row of the table.
    std::string Get(LocIDs id, LocLanguages language) const;
    /// Throws when no member of LocIDs has exactly this name.
    std::string Get(std::string_view idName) const;
    std::string Get(std::string_view idName, LocLanguages language) const;

    /// With the placeholders "[0]", "[1]", ... filled in.
    std::string Get(LocIDs id, const std::vector<std::string>& substitutes) const;
    std::string GetWithSubstrings(LocIDs id, const std::vector<std::string>& substitutes) const;
    std::string GetWithSubstrings(LocIDs id, std::initializer_list<LocIDs> substitutes) const;
    /// A placeholder that has no substitute stays in the text.
    static std::string FillPlaceholders(std::string text, const std::vector<std::string>& substitutes);
    /// Marks a text that has no row yet, so that it can be found and translated.
    static std::string GetLater(std::string text) { return text; }

    /// Redraws the labels, and stores nothing.
    void SetLanguage(LocLanguages language);
    /// Stores the current language and flushes.
    void SaveLanguageSelection() const;
    /// Redraws every label on or below this object, inactive ones included.
    void RefreshAllLocalizedText();

    bool IsLanguageRightToLeft() const { return IsLanguageRightToLeft(currentLanguage); }
    static bool IsLanguageRightToLeft(LocLanguages language) { return language == LocLanguages::Arabic; }
    /// The device's language, or English when the game does not speak it.
    static LocLanguages GetInstalledLanguage();

    // The current language's fonts; null where labels keep their own.
    static const FontOverrideScriptable* GetOverrideFont();
    static AssetRef<Font> GetLanguageOverrideFont();
    static AssetRef<Font> GetLanguageOverrideRichTextFont();

    /// Reads the table anew. Throws when it is missing or a row is short of a language.
    static std::vector<LanguageStrings> GetLanguageStrings();

private:
    void LoadFontOverrides();

    std::array<AssetRef<FontOverrideScriptable>, kLanguageCount> fontOverrides;
    std::vector<LanguageStrings> allText;  ///< Row k is at index k - 1.
};
