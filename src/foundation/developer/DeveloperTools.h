#pragma once

#include "engine/resources/Resources.h"
#include "engine/scene/Component.h"

class Template;

/// Places the developer panel, if the game was launched with `--developer`.
class DeveloperTools final : public Component {
public:
    AssetRef<Template> panel;

    static void Describe(Fields<DeveloperTools>& fields);

    void OnFirstFrame() override;
};
