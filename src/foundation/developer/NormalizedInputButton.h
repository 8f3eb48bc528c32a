#pragma once

#include "engine/scene/Component.h"

class NormalizedInputButton final : public Component {  // TODO the button
public:
    /// False scales sideways movement by the length of the drag.
    static inline bool useNormalizedInput = true;
};
