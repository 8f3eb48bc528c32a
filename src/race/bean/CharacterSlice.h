#pragma once

#include "engine/scene/SceneObject.h"

class Rigidbody;

/// One half of a bean that has been cut in two.
class CharacterSlice final : public Component {
public:
    Ref<Rigidbody> rigidbody;  ///< Optional.
    Ref<SceneObject> body;     ///< The half that flies.
    float force = 50;          ///< Of the blast that parts the halves.
    Vec3 spin{0};              ///< Degrees a second, about its object's axes.

    static void Describe(Fields<CharacterSlice>& fields);

    void ExecuteSlice();
    /// Puts it back, and hides it.
    void ResetSlice();

private:
    void PutBack();
};
