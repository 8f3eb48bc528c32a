#pragma once

#include "engine/render/Picture.h"
#include "engine/scene/Component.h"

class Camera;
class Text;

/// The camera that takes the picture to be shared.
class ShareScreenSet final : public Component {
public:
    static inline Ref<ShareScreenSet> Inst;

    Ref<Camera> cam;      ///< Disabled, so that it never draws on the screen.
    Ref<Text> scoreText;  ///< Optional.

    static void Describe(Fields<ShareScreenSet>& fields);

    /// A square as wide as the screen.
    Picture TakeScreenShot() const;

    void OnCreated() override { Inst = this; }
};
