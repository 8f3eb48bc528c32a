#pragma once

#include "engine/scene/Component.h"

/// Writes the build's version and date into the text beside it.
class VersionNumber final : public Component {
public:
    void OnCreated() override;
};
