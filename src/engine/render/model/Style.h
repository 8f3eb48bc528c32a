#pragma once

#include "engine/render/model/Model.h"

namespace Modelling {

/// A shape's colour: one of its own, or a tone of a palette slot's.
struct Pigment {
    Color color;     ///< With a slot, only its opacity counts.
    int slot = 0;    ///< From 1; 0 for none.
    float tone = 0;  ///< With a slot: toward white at 1, and toward a deep shade at -1.

    Pigment Toned(float amount) const;
    /// Part of the way to another. Two that do not share a slot, or the lack of one, cannot be mixed.
    Pigment MixedWith(const Pigment& other, float share) const;
};

/// What a surface is made of.
struct Finish {
    Pigment pigment;
    float gloss = 0.35f;
    float glow = 0;
};

/// What a part of a model hands down to the parts within it.
struct Style {
    Model::Traits* traits;
    Finish finish;
    std::map<std::string, Pigment, std::less<>> names;

    /// Takes on a map's `colors`, `gloss` and `glow`. Names that are already known keep their colours.
    Style With(const Data& data) const;
    /// "coral", "FF8A4C", a name, or a slot's number; then perhaps "+20" or "-20" for a tone, and "/0.5" for opacity.
    Pigment ReadPigment(const Data& data) const;
    /// Notes in the traits that something is really made of this.
    void Record(const Finish& used) const;
};

}  // namespace Modelling
