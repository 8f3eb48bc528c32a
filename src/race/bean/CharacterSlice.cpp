/*
 * Shapes and throws one half of a cut bean. Resemble gives its pieces the half models,
 * ExecuteSlice blasts it away, and ResetSlice brings it back and hides it.
 */
#include "race/bean/CharacterSlice.h"

#include "engine/physics/Rigidbody.h"
#include "engine/render/Framing.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/model/Model.h"
#include "engine/resources/Fields.h"

REGISTER_TYPE(CharacterSlice);

namespace {

constexpr float kBlastRadius = 10;

}  // namespace

void CharacterSlice::Describe(Fields<CharacterSlice>& fields) {
    FIELDS(rigidbody, body, force, spin, isRight, pieces, flesh, jam);
}

void CharacterSlice::Resemble(SceneObject& whole) {
    const std::vector<MeshRenderer*> shown = ShownModels(whole);
    const Model::Side side = isRight ? Model::Side::Right : Model::Side::Left;
    for (size_t i = 0; i < pieces.size(); ++i) {
        // The first piece, the bean itself, gets a filling for its cut face; worn things get none.
        // Pieces beyond the number of shown models lose their model, so nothing stays from an
        // earlier outfit.
        const auto filling = i == 0 ? std::optional<Model::Filling>({flesh, jam}) : std::nullopt;
        pieces[i]->SetModel(i < shown.size() ? shown[i]->GetModel()->Half(side, filling) : nullptr);
    }
}

void CharacterSlice::ExecuteSlice() {
    // Starts from rest at the centre, even if the last flight was not reset. Without a rigidbody
    // the half simply stays there.
    PutBack();
    if (!rigidbody) return;
    rigidbody->SetKinematic(false);
    rigidbody->AddExplosionForce(force, Owner().Position(), kBlastRadius);
    rigidbody->SetAngularVelocity(Owner().Rotation() * spin);
}

void CharacterSlice::ResetSlice() {
    PutBack();
    Owner().SetActive(false);
}

void CharacterSlice::PutBack() {
    if (rigidbody) rigidbody->SetKinematic(true);
    body->SetLocalPosition(Vec3(0));
    body->SetLocalRotation(kNoRotation);
}
