/*
 * Gives a bean its looks: it places the chosen model under beanParent, dresses it, notes its dance
 * and can pass the three ids on to the 3D menu. SetArt comes before SetCostume, because the
 * costume is worn by the placed model. The pointers into the model that the movement, ragdoll and
 * death code use are fetched here, since the old objects go when the old model is removed.
 */
#include "race/bean/Character.h"

#include "engine/animation/Animator.h"
#include "engine/physics/Collider.h"
#include "engine/render/MeshRenderer.h"
#include "engine/resources/Template.h"
#include "events/palettes/RendererCollection.h"
#include "foundation/Helpers.h"
#include "progression/inventory/InventoryManager.h"
#include "race/bean/CharacterArt.h"
#include "race/bean/CharacterCostumes.h"
#include "race/bean/MaterialFlash.h"
#include "race/bean/RagdollHelper.h"
#include "ui/screens/Bean3DUI.h"

namespace {

/// Five racers are most of a frame's triangles, and they never hold still long enough to show a facet.
constexpr float kRacerDetail = 0.6f;

// Throws with the names of the model and the part, so a model built without a needed part fails
// here and not later as a null joint.
SceneObject& PartOf(SceneObject& model, std::string_view name) {
    SceneObject* part = Helpers::FindChildRecursive(model, name);
    if (!part) throw std::runtime_error(fmt::format("The bean '{}' has no '{}'", model.name, name));
    return *part;
}

/// The bean itself may be hidden meanwhile.
void CollectActiveColliders(const SceneObject& object, std::vector<Ref<Collider>>& colliders) {
    // A switched-off object takes its whole subtree with it. Costume pieces that are off at this
    // point stay out of the list, even if SetCostume shows them a moment later.
    if (!object.IsActiveSelf()) return;
    if (Collider* collider = object.Find<Collider>()) colliders.push_back(collider);
    for (const SceneObject* child : object.Children()) CollectActiveColliders(*child, colliders);
}

}  // namespace

void Character::SetupCosmetics(const std::string& beanId, const std::string& costumeId, const std::string& danceId) {
    SetArt(beanId);
    SetCostume(costumeId);
    SetDance(danceId);
}

void Character::SetArt(const std::string& beanId) {
    if (!beanParent) return;
    if (art) Recall();  // Whatever is happening to the old model ends with it.
    Helpers::RemoveAllChildren(*beanParent);
    InventoryManager::LoadBean(beanId);
    bean = InventoryManager::GetCosmeticData<Bean>(beanId);
    art = bean->modelTemplate->Place(beanParent.Get());
    for (const Ref<MeshRenderer> renderer : art->FindAllInChildren<MeshRenderer>()) renderer->detail = kRacerDetail;

    ragdollJoints = PartOf(*art, "joints");
    trippableRagdollCollider = PartOf(*art, "TrippableRagdollCollider").Get<Collider>();
    if (const SceneObject* waker = Helpers::FindChildRecursive(Owner(), "DisableKinematic"))
        disableKinematicCollider = waker->Find<Collider>();
    animator = art->Get<Animator>();
    characterArt = art->Find<CharacterArt>();
    materialFlash->SetRendererCollection(art->Find<RendererCollection>());

    ragdollHelper = art->Get<RagdollHelper>();
    ragdollHelper->player = this;
    ragdollHelper->RestArms();
    ragdollHelper->SetGravity(true);
    // The list still holds the limbs of the previous model. The new limbs start switched off, and
    // EnterRagdoll turns them on when the bean goes limp.
    ragdollColliders.clear();
    CollectActiveColliders(*art, ragdollColliders);
    EnableLimbColliders(false);
}

void Character::SetCostume(const std::string& costumeId) {
    costume = InventoryManager::GetCosmeticData<Costume>(costumeId);
    art->Get<CharacterCostumes>().EquipCostume(costumeId);
}

void Character::SetDance(const std::string& danceId) { dance = InventoryManager::GetCosmeticData<Dance>(danceId); }

void Character::ShowOn3DUI(int index) const { Bean3DUI::instance->SetBean(index, bean->id, costume->id, dance->id); }
