#pragma once

#include "core/Color.h"
#include "engine/scene/SceneObject.h"

class MeshRenderer;
class Rigidbody;

/// One half of a bean that has been cut in two.
class CharacterSlice final : public Component {
public:
    Ref<Rigidbody> rigidbody;  ///< Optional.
    Ref<SceneObject> body;     ///< The half that flies.
    float force = 50;          ///< Of the blast that parts the halves.
    bool isRight = false;
    std::vector<Ref<MeshRenderer>> pieces;  ///< One for the bean itself, then one for each thing that it may wear.
    Color flesh, jam;
    Vec3 spin{0};  ///< Degrees a second, about its object's axes.

    static void Describe(Fields<CharacterSlice>& fields);

    /// Makes its pieces the halves of the models that show on the intact bean.
    void Resemble(SceneObject& whole);
    void ExecuteSlice();
    /// Puts it back, and hides it.
    void ResetSlice();

private:
    void PutBack();
};
