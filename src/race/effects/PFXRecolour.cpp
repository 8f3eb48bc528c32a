/*
 * Sets the start colours of particle systems, either by palette index on the first frame or from a
 * list passed to Recolour.
 */
#include "race/effects/PFXRecolour.h"

#include "engine/effects/ParticleSystem.h"
#include "engine/resources/Fields.h"
#include "events/palettes/ColourManager.h"
#include "foundation/ManagersMaster.h"

REGISTER_TYPE(PFXRecolour);

void PFXRecolour::ParticleSystemRecolour::Describe(Fields<ParticleSystemRecolour>& fields) { FIELDS(system, index); }

void PFXRecolour::Describe(Fields<PFXRecolour>& fields) { FIELDS(colourSetFromElsewhere, systems); }

void PFXRecolour::Recolour(std::span<const Color> colours) {
    // Pairs by position up to the shorter list: with 3 colours and 2 systems the third colour is
    // ignored.
    for (size_t i = 0; i < std::min(colours.size(), systems.size()); ++i) systems[i].system->startColor = colours[i];
}

void PFXRecolour::OnFirstFrame() {
    // Keeps the palette from overwriting colours that were handed over.
    if (colourSetFromElsewhere) return;
    const ColourManager::Palette& palette = ManagersMaster::ColourManager()->GetCurrentPalette();
    for (const auto& [system, index] : systems) system->startColor = palette.At(index);
}
