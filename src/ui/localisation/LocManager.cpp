/*
 * Loads the text table at creation and answers lookups by row, id or id name, in the current
 * language or a given one. They all end in allText, where the row number less one is the index and
 * the language's number picks the cell. On the first frame the stored or the device's language
 * takes over through SetLanguage, which makes the labels below this object fetch their texts
 * again. Labels reach the manager through the static instance, so it must exist before one of them
 * looks up a row.
 */
#include "ui/localisation/LocManager.h"

#include "core/Strings.h"
#include "engine/resources/Fields.h"
#include "foundation/prefs/PrefsValueHandler.h"
#include "platform/Device.h"
#include "ui/localisation/FontOverrideScriptable.h"
#include "ui/localisation/UILocLabelBase.h"

namespace {

/// Labels ask for their texts as soon as they are activated, and managers as soon as they are created.
constexpr int kCreatedFirst = -200;

struct LocaleLanguage {
    std::string_view locale;
    LocLanguages language;
};

/// Chinese that names neither a script nor a region is left out: there is no telling which script its reader wants.
constexpr LocaleLanguage kLocaleLanguages[] = {
    {"ar", LocLanguages::Arabic},
    {"de", LocLanguages::German},
    {"es", LocLanguages::Spanish},
    {"fr", LocLanguages::French},
    {"it", LocLanguages::Italian},
    {"ja", LocLanguages::Japanese},
    {"ko", LocLanguages::Korean},
    {"pt", LocLanguages::Brazilian_Portuguese},
    {"ru", LocLanguages::Russian},
    {"th", LocLanguages::Thai},
    {"zh_Hans", LocLanguages::Chinese_Simplified},
    {"zh_CN", LocLanguages::Chinese_Simplified},
    {"zh_SG", LocLanguages::Chinese_Simplified},
    {"zh_Hant", LocLanguages::Chinese_Traditional},
    {"zh_HK", LocLanguages::Chinese_Traditional},
    {"zh_MO", LocLanguages::Chinese_Traditional},
    {"zh_TW", LocLanguages::Chinese_Traditional},
};

LocIDs IdNamed(std::string_view name) {
    const std::optional<LocIDs> id = EnumFromName<LocIDs>(name);
    if (!id) throw std::invalid_argument(fmt::format("No text id is named '{}'", name));
    return *id;
}

bool IsRow(std::string_view line) { return line == " " || !Trim(line).empty(); }

// The cell before the first tab, the row's name, is dropped, so that the cell at index 0 is
// English. A line without a tab is kept whole as one cell and fails the count. Cells beyond the
// thirteenth are stored, but no language reaches them.
LocManager::LanguageStrings ParseRow(std::string_view line, size_t lineIndex) {
    const size_t nameEnd = line.find('\t');
    const std::vector<std::string_view> cells = Split(nameEnd == line.npos ? line : line.substr(nameEnd + 1), '\t');
    if (cells.size() < kLanguageCount)
        throw std::runtime_error(
            fmt::format("Error parsing 'Loc_Strings.csv' line {}: Incorrect number of columns (has {}, expected {}\n{}",
                        lineIndex, cells.size(), kLanguageCount, line));

    LocManager::LanguageStrings row;
    // A real line break would have ended the row when the file was split, so cells spell it as a
    // backslash and an n.
    for (std::string_view cell : cells)
        row.strings.push_back(ReplaceAll(std::string(cell), LocManager::newLineNewIdentifier, "\n"));
    return row;
}

}  // namespace

REGISTER_TYPE(LocManager);

void LocManager::Describe(Fields<LocManager>& fields) { fields.Priority(kCreatedFirst); }

void LocManager::OnCreated() {
    if (instance) throw std::logic_error("Singleton instance already created");
    instance = this;
    LoadFontOverrides();
    allText = GetLanguageStrings();
}

// The bounds are those of the enum, 0 to 12, because the number goes on to index fontOverrides and
// the strings of a row.
void LocManager::OnFirstFrame() {
    const int installed = static_cast<int>(GetInstalledLanguage());
    SetLanguage(LocLanguages{PrefsValueHandler::GetIntInRange(prefsKey, installed, 0, kLanguageCount - 1)});
}

void LocManager::LoadFontOverrides() {
    std::string missing;
    for (const auto& [value, name] : EnumMembers<LocLanguages>()) {
        AssetRef<FontOverrideScriptable>& fontOverride = fontOverrides[value];
        // The asset's name is built from the enum member's, as in
        // "Localisation/French_FontOverride", so renaming a member also changes which asset is
        // looked for.
        fontOverride = Resources::TryLoad<FontOverrideScriptable>(fmt::format("Localisation/{}_FontOverride", name));
        // English may lack an override without a warning.
        if (!fontOverride && LocLanguages{value} != LocLanguages::English) missing += fmt::format(", {}", name);
    }
    if (!missing.empty()) Log::Warning("No FontOverride found for {}", missing);
}

std::vector<LocManager::LanguageStrings> LocManager::GetLanguageStrings() {
    const std::optional<std::string> file = Resources::ReadText(fmt::format("{}.csv", locFileName));
    if (!file)
        throw std::runtime_error(
            fmt::format("Could not open CSV file Resources/{}. Please check that {} is imported as a text asset.",
                        locFileName, locFileNameFull));

    // Without this, the last cell of a row would end in a carriage return in files with Windows
    // line ends.
    const std::string text = ReplaceAll(*file, "\r\n", "\n");
    // The lines are views into text, which must outlive them; ParseRow copies what it keeps.
    const std::vector<std::string_view> lines = Split(text, '\n');
    std::vector<LanguageStrings> rows;
    for (size_t i = 0; i < lines.size(); ++i)
        if (IsRow(lines[i])) rows.push_back(ParseRow(lines[i], i));
    return rows;
}

// With three rows, 1 to 3 succeed, while 0 and 4 return false and clear whatever text held before.
bool LocManager::Get(int row, std::string& text) const {
    const bool exists = row >= 1 && row <= std::ssize(allText);
    text = exists ? allText[row - 1].Get(currentLanguage) : "";
    return exists;
}

std::string LocManager::Get(int row) const {
    std::string text;
    Get(row, text);
    return text;
}

// An id of 0 wraps round to the largest size_t when 1 is subtracted, and at() rejects that as
// well.
std::string LocManager::Get(LocIDs id, LocLanguages language) const {
    return allText.at(static_cast<size_t>(id) - 1).Get(language);
}

std::string LocManager::Get(std::string_view idName) const { return Get(IdNamed(idName)); }

std::string LocManager::Get(std::string_view idName, LocLanguages language) const {
    return Get(IdNamed(idName), language);
}

std::string LocManager::Get(LocIDs id, const std::vector<std::string>& substitutes) const {
    return FillPlaceholders(Get(id), substitutes);
}

std::string LocManager::GetWithSubstrings(LocIDs id, const std::vector<std::string>& substitutes) const {
    return Get(id, substitutes);
}

std::string LocManager::GetWithSubstrings(LocIDs id, std::initializer_list<LocIDs> substitutes) const {
    std::vector<std::string> texts;
    for (LocIDs substitute : substitutes) texts.push_back(Get(substitute));
    return Get(id, texts);
}

// "[0] of [1]" with "2" and "3" becomes "2 of 3". The passes run in order over the whole text, so
// a "[1]" brought in by the first substitute is filled by the second.
std::string LocManager::FillPlaceholders(std::string text, const std::vector<std::string>& substitutes) {
    for (size_t i = 0; i < substitutes.size(); ++i)
        text = ReplaceAll(std::move(text), fmt::format("[{}]", i), substitutes[i]);
    return text;
}

// The language must change before the redraw, because labels read currentLanguage while they
// refresh.
void LocManager::SetLanguage(LocLanguages language) {
    currentLanguage = language;
    RefreshAllLocalizedText();
}

void LocManager::SaveLanguageSelection() const {
    PrefsValueHandler::SetInt(prefsKey, static_cast<int>(currentLanguage));
    PrefsValueHandler::SaveAllDirtyPrefs();
}

void LocManager::RefreshAllLocalizedText() {
    for (const Ref<UILocLabelBase>& label : Owner().FindAllInChildren<UILocLabelBase>()) label->Refresh();
}

LocLanguages LocManager::GetInstalledLanguage() {
    // The added underscore lets "de" match a device that reports only "de", and keeps a longer
    // code such as "frr" from passing for "fr". Entries match from the start, so "zh_Hans_HK" is
    // Simplified by its script, whatever its region.
    const std::string deviceLocale = Device::Current().info.locale + '_';
    for (const auto& [locale, language] : kLocaleLanguages)
        if (deviceLocale.starts_with(fmt::format("{}_", locale))) return language;
    return LocLanguages::English;
}

const FontOverrideScriptable* LocManager::GetOverrideFont() {
    return instance->fontOverrides[static_cast<size_t>(instance->currentLanguage)].get();
}

AssetRef<Font> LocManager::GetLanguageOverrideFont() {
    const FontOverrideScriptable* fontOverride = GetOverrideFont();
    return fontOverride ? fontOverride->font : nullptr;
}

AssetRef<Font> LocManager::GetLanguageOverrideRichTextFont() {
    const FontOverrideScriptable* fontOverride = GetOverrideFont();
    return fontOverride ? fontOverride->richTextFont : nullptr;
}
