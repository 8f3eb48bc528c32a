/*
 * Describes a mix state for loading and looks up a category's levels, falling back to a gain and
 * treble of 1 for one it does not list.
 */
#include "engine/audio/MixerSnapshot.h"

#include "engine/resources/Fields.h"

REGISTER_TYPE(MixerSnapshot);

void MixerSnapshot::Levels::Describe(Fields<Levels>& fields) { FIELDS(volume, treble); }

void MixerSnapshot::Describe(Fields<MixerSnapshot>& fields) { FIELDS(categories); }

MixerSnapshot::Levels MixerSnapshot::LevelsOf(std::string_view category) const {
    const auto found = categories.find(category);
    return found == categories.end() ? Levels() : found->second;
}
