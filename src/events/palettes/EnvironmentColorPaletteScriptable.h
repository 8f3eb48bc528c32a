#pragma once

#include "core/Color.h"
#include "engine/resources/Resources.h"

#include <array>

class SceneObject;

/// One entry of every palette. Data gives its number.
struct MaterialIndex {
    int index = 0;

    void ReadFrom(const Data& data, SceneObject* owner);
};

/// The twenty colours in which a race's world is painted.
class EnvironmentColorPaletteScriptable final : public Asset {
public:
    static constexpr int numPalettes = 20;

    /// Data gives it as `{Name: colour}`.
    struct Palette {
        std::string colorName = "Default";
        Color colour;

        void ReadFrom(const Data& data, SceneObject* owner);
    };

    std::string paletteName = "Default";
    std::array<Palette, numPalettes> palettes;

    static void Describe(Fields<EnvironmentColorPaletteScriptable>& fields);

    Color At(MaterialIndex entry) const { return palettes.at(entry.index).colour; }
};
