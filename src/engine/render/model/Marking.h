#pragma once

#include "engine/render/model/Shell.h"

namespace Modelling {

/// What a marking may need to know of the part that it is on.
struct MarkingContext {
    float tolerance;
    /// The part's bare surface, the same at every level of detail, so that what is scattered over it stays put.
    std::function<Shell()> reference;
};

/// Paints a shell. Markings are geometry, so they stay crisp however close the eye comes: stripes are cut into the
/// surface, and patches are laid on it.
using Marking = std::function<void(Shell&, const MarkingContext&)>;

Marking ReadMarking(const Data& data, const Style& style);

// The two families. Each gives null for a map that names none of its own.
Marking ReadPattern(const Data& data, const Finish& finish);
Marking ReadPatch(const Data& data, const Finish& finish);

/// A marking's `within: {y: [0, 1], ...}`; everywhere when it has none.
Bounds ReadWithin(const Data& data);
/// Gives a face the finish. A see-through colour is mixed into the one that is there, if the two can be mixed.
void PaintOver(Face& face, const Finish& finish);

}  // namespace Modelling
