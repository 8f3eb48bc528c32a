/*
 * Chooses a palette by race number and writes its colours into the shared materials. Palettes of
 * running events take the place of the ordinary ones, so an event's start or end triggers a new
 * selection.
 */
#include "events/palettes/ColourManager.h"

#include "engine/render/Material.h"
#include "engine/resources/Fields.h"
#include "events/ThemedEventLookups.h"
#include "events/ThemedEventManager.h"
#include "race/GameManager.h"

REGISTER_TYPE(ColourManager);

void MaterialData::Describe(Fields<MaterialData>& fields) { FIELDS(material, colorIndices); }

void ColourManager::Describe(Fields<ColourManager>& fields) { FIELDS(paletteEntryNames, materials, palettesNew); }

void ColourManager::OnCreated() {
    // Takes any arguments, because the two kinds of listener are called with different ones.
    const auto reselect = [this](auto...) { SelectPalette(GameManager::raceNumber); };
    onEventStarted = ThemedEventManager::AddListenerForWhenEventStartsThisSession(reselect);
    onEventEnded = ThemedEventManager::AddListenerForWhenEventEnds(reselect);
}

AssetRef<ColourManager::Palette> ColourManager::GetLevelPalette(int level) const {
    const std::vector<AssetRef<Palette>> festive = ThemedEventManager::GetColourPalettesForCurrentEvents();
    const std::vector<AssetRef<Palette>>& candidates = festive.empty() ? palettesNew : festive;
    const int count = std::max<int>(candidates.size(), 1);
    // Wraps negative levels too: with 3 palettes, 7 gives 1 and -1 gives 2. With none, count is 1
    // and `at(0)` throws.
    return candidates.at((level % count + count) % count);
}

void ColourManager::SelectPalette(int index) {
    selectedPalette = GetLevelPalette(index);
    for (const auto& [material, colorIndices] : materials)
        for (int slot = 0; slot < std::ssize(colorIndices); ++slot)
            material->SetColor(Material::SlotName(slot + 1), selectedPalette->At(colorIndices[slot]));
}

const ColourManager::Palette& ColourManager::GetCurrentPalette() {
    // Picks a palette if none was selected yet, but does not paint the materials.
    if (!selectedPalette) selectedPalette = GetLevelPalette(0);
    return *selectedPalette;
}
