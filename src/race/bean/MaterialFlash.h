#pragma once

#include "engine/scene/Component.h"

class RendererCollection;

/// Flashes a bean's model white.
class MaterialFlash final : public Component {
public:
    Ref<RendererCollection> collection;

    void SetRendererCollection(Ref<RendererCollection> renderers) { collection = renderers; }
    /// For that many seconds.
    void Flash(float flashTime);

    void OnCreated() override;
};
