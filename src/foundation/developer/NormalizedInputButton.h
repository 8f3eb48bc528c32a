#pragma once

#include "engine/scene/SceneObject.h"

class NormalizedInputButton final : public Component {
public:
    /// False scales sideways movement by the length of the drag.
    static inline bool useNormalizedInput = true;
    static inline Ref<NormalizedInputButton> instance;

    Ref<SceneObject> check;

    static void Describe(Fields<NormalizedInputButton>& fields);

    void NormalizedInput() { check->SetActive(useNormalizedInput = !useNormalizedInput); }

    void OnCreated() override { instance = this; }
    void OnFirstFrame() override { check->SetActive(useNormalizedInput); }
};
