#pragma once

#include "core/Event.h"
#include "engine/scene/Component.h"
#include "events/palettes/EnvironmentColorPaletteScriptable.h"

class Material;

/// Which palette entries go to a shared material's _Color1, _Color2 and so on.
struct MaterialData {
    AssetRef<Material> material;
    std::vector<MaterialIndex> colorIndices;

    static void Describe(Fields<MaterialData>& fields);
};

/// Paints the world in the palette of the race, or in those of the events that are running.
class ColourManager final : public Component {
public:
    using Palette = EnvironmentColorPaletteScriptable;

    std::vector<std::string> paletteEntryNames;
    std::vector<MaterialData> materials;
    std::vector<AssetRef<Palette>> palettesNew;  ///< Race by race, over and over.

    static void Describe(Fields<ColourManager>& fields);

    int NumPalettes() const { return static_cast<int>(palettesNew.size()); }
    void SelectPalette(int index);
    const Palette& GetCurrentPalette();
    /// The palette that SelectPalette would choose.
    AssetRef<Palette> GetLevelPalette(int level) const;

    void OnCreated() override;

private:
    AssetRef<Palette> selectedPalette;
    Subscription onEventStarted, onEventEnded;
};
