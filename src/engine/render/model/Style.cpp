/*
 * Parses colour text into pigments and passes finishes down from part to part. With copies the
 * style, so a part's changes do not reach its parent, but the copies share one traits pointer,
 * through which Record reports what was used.
 */
#include "engine/render/model/Style.h"

#include "core/Strings.h"
#include "engine/render/ReadIfThere.h"

namespace Modelling {

namespace {

/// Cuts the text short at the first of some marks, and gives what was cut off, the mark included.
std::string_view TakeSuffix(std::string_view& text, std::string_view marks) {
    // Without a mark the search gives npos, which substr would reject; the size gives an empty
    // suffix instead.
    const std::string_view suffix = text.substr(std::min(text.find_first_of(marks), text.size()));
    text.remove_suffix(suffix.size());
    return suffix;
}

}  // namespace

Pigment Pigment::Toned(float amount) const {
    // A slot's real colour is not known here, so the tone is only added up and kept within -1 to
    // 1.
    if (slot) return {color, slot, std::clamp(tone + amount, -1.0f, 1.0f)};
    const Color deep = color * color * Color{0.36f, 0.28f, 0.5f};
    return {Lerp(color, amount > 0 ? kWhite : deep, std::abs(amount)).WithAlpha(color.a)};
}

Pigment Pigment::MixedWith(const Pigment& other, float share) const {
    if (slot != other.slot) return *this;
    return {Lerp(color, other.color, share), slot, Lerp(tone, other.tone, share)};
}

Style Style::With(const Data& data) const {
    Style style = *this;
    // Each entry is read through the new style, so it can use names defined before it in the same
    // map.
    if (const Data* colors = data.Find("colors"))
        for (const Data& entry : colors->Entries()) style.names.emplace(entry.Key(), style.ReadPigment(entry));
    ReadIfThere(data, "gloss", style.finish.gloss);
    ReadIfThere(data, "glow", style.finish.glow);
    return style;
}

Pigment Style::ReadPigment(const Data& data) const {
    std::string_view text = data.AsText();
    // Opacity is cut off first because it comes last: "coral+20/0.5" leaves "coral+20", then
    // "coral".
    const std::string_view opacityText = TakeSuffix(text, "/"), toneText = TakeSuffix(text, "+-");
    const auto opacity = opacityText.empty() ? 1 : ParseNumber<float>(opacityText.substr(1));
    const auto tone = toneText.empty() ? 0 : ParseNumber<float>(toneText.substr(toneText[0] == '+'));

    std::optional<Pigment> pigment;
    // Known names come first, so they win over a built-in colour or a slot number spelled the
    // same.
    if (const auto named = names.find(text); named != names.end())
        pigment = named->second;
    else if (const auto color = Color::Parse(text))
        pigment = {*color};
    else if (const int slot = ParseNumber<int>(text).value_or(0); slot >= 1 && slot <= Material::kPaletteSlots)
        pigment = {kWhite, slot};
    if (!pigment || !opacity || !tone) data.Fail(fmt::format("'{}' is not a colour", data.AsText()));

    // Opacities multiply: "/0.5" on a name that is already at 0.5 gives 0.25.
    pigment->color.a *= *opacity;
    return pigment->Toned(*tone / 100);
}

void Style::Record(const Finish& used) const {
    traits->hasGloss |= used.gloss > 0;
    traits->hasSeeThrough |= used.pigment.color.a < 1;
    traits->usesMaterial |= used.pigment.slot > 0;
}

}  // namespace Modelling
