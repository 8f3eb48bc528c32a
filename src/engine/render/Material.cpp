/*
 * Holds named values as a plain list of pairs, with a single number kept in the x of a vector.
 * Reading goes through ReadEntry, which picks the type from the key and from the shape of the
 * data. A search takes the first match, which is enough because SetVector replaces a name that is
 * there already.
 */
#include "engine/render/Material.h"

#include "engine/resources/Fields.h"

REGISTER_TYPE(Material);

bool MaterialValues::Has(std::string_view name) const {
    for (const std::string_view known : {"_Color", "_MainTex", "_Glow", "_LastFlashTime", "_FlashTime"})
        if (name == known) return true;
    for (int slot = 1; slot <= kPaletteSlots; ++slot)
        if (name == SlotName(slot)) return true;
    return std::ranges::any_of(values_, [&](const auto& value) { return value.first == name; });
}

Vec4 MaterialValues::GetVector(std::string_view name, Vec4 otherwise) const {
    for (const auto& [key, value] : values_)
        if (key == name) return value;
    return otherwise;
}

void MaterialValues::SetVector(std::string_view name, Vec4 value) {
    for (auto& [key, held] : values_)
        if (key == name) return void(held = value);
    values_.emplace_back(name, value);
}

void MaterialValues::ReadEntry(const Data& entry) {
    if (!entry.Key().starts_with('_')) entry.Fail(fmt::format("a material has no field '{}'", entry.Key()));
    // Asked before the test for a list, so a list under _Color1 is read as a colour and not as a
    // plain vector.
    if (entry.Key().find("Color") != std::string::npos) return SetColor(entry.Key(), ReadAs<Color>(entry));
    if (!entry.IsList()) return SetFloat(entry.Key(), entry.AsFloat());

    // Has to come before the loop, which would otherwise write past the vector. A list of 0.5 and
    // 2 gives (0.5, 2, 0, 0).
    if (entry.Items().size() > 4) entry.Fail("expected at most 4 numbers");
    Vec4 vector(0);
    for (int i = 0; const Data& item : entry.Items()) vector[i++] = item.AsFloat();
    SetVector(entry.Key(), vector);
}

void MaterialValues::ReadFrom(const Data& data, SceneObject*) {
    for (const Data& entry : data.Entries()) ReadEntry(entry);
}

const std::string& MaterialValues::SlotName(int slot) {
    static const auto names = [] {
        std::array<std::string, kPaletteSlots> all;
        for (int i = 0; i < kPaletteSlots; ++i) all[i] = fmt::format("_Color{}", i + 1);
        return all;
    }();
    // Slot 1 is the first name; a slot of 0 or 13 makes at() throw.
    return names.at(slot - 1);
}

void Material::ReadData(const Data& data) {
    for (const Data& entry : data.Entries()) {
        // Picked out here because ReadEntry refuses a key without a leading underscore.
        if (entry.Key() == "texture")
            Read(entry, texture, nullptr);
        else
            ReadEntry(entry);
    }
}
