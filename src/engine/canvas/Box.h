#pragma once

#include "engine/canvas/Graphic.h"

/// A rounded rectangle, sharp at any size: a card, a pill, a disc, a bar or a button's body. Lengths are canvas units.
class Box final : public Graphic {
public:
    float radius = 0;                   ///< Anything above half its shorter side makes a pill.
    std::optional<float> bottomRadius;  ///< For lower corners unlike the upper ones.
    std::optional<Color> bottomColor;   ///< Makes a gradient down from `color`.
    float lip = 0;                      ///< A darker edge that hangs below its area.
    float gloss = 0;                    ///< The opacity of a white shine along its top.
    float shadow = 0;                   ///< How far a shadow falls below the lip.
    float border = 0;                   ///< An outline inside its edge.
    Color borderColor;
    float blur = 0;  ///< The width over which its edge fades, for glows.
    float fill = 1;  ///< How much of its area it covers, from the left.

    static void Describe(Fields<Box>& fields);

    void Paint(const Brush& brush) const override;
};
