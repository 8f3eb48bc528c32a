/*
 * Plays a bean model's menu animations, squashes it, and swaps it for its halves. Animations are
 * triggers on the animator beside it, while the squash is a routine that rescales the model each
 * frame. `SliceCharacter` and `ResetCharacterSlice` are a pair: one hides the whole bean and shows
 * the halves, the other undoes it.
 */
#include "race/bean/CharacterArt.h"

#include "core/Random.h"
#include "engine/animation/Animator.h"
#include "engine/resources/Fields.h"
#include "progression/inventory/InventoryManager.h"
#include "race/bean/CharacterSlice.h"

REGISTER_TYPE(CharacterArt);

namespace {

RandomStream looks;  // Only for show: which fidget a bean does must not change a race.

}  // namespace

void CharacterArt::Describe(Fields<CharacterArt>& fields) {
    FIELDS(crushDuration, beanCrushCurve, characterSlices, characterObject);
    METHODS(DropInBean, TriggerRandomFidget, TriggerCelebrate, TriggerDance, TriggerCrushAnticipation, TriggerCrushBean,
            CancelCrush, SliceCharacter, ResetCharacterSlice);
}

void CharacterArt::OnCreated() {
    for (const Ref<CharacterSlice> slice : characterSlices)
        if (slice) slice->Owner().SetActive(false);
}

Animator& CharacterArt::Animator() {
    // Looked up on first use, so callers need not wait for `OnCreated`.
    if (!anim) anim = Owner().Get<::Animator>();
    return *anim;
}

void CharacterArt::DropInBean() {
    Owner().SetLocalScale(Vec3(1));
    Animator().SetTrigger("Menu_Enter");
}

void CharacterArt::TriggerRandomFidget() {
    Animator().SetFloat("Fidget_Variation", looks.Range(0, 2));
    Animator().SetTrigger("Fidget");
}

void CharacterArt::TriggerCelebrate(float) { Animator().SetTrigger("Celebrate"); }

void CharacterArt::TriggerDance(const std::string& danceId) {
    if (const Dance* dance = InventoryManager::GetCosmeticData<Dance>(danceId))
        Animator().SetTrigger(dance->animTrigger);
}

void CharacterArt::TriggerCrushAnticipation() { Animator().SetTrigger("Crush_Anticipation"); }

void CharacterArt::TriggerCrushBean() {
    // Stops a squash still running, so that two never write the scale in turn.
    crushBeanIe.Stop();
    crushBeanIe = StartRoutine(CrushBeanCr());
}

Routine CharacterArt::CrushBeanCr() {
    for (float timer = 0; timer < crushDuration;) {
        // Advanced before the curve is read, so the last reading can lie past 1: a duration of 1
        // with frames of 0.4 reads 0.4, 0.8 and 1.2. A duration of 0 skips the loop, and with it
        // the division.
        timer += Time::Delta();
        Owner().SetLocalScale(Vec3(beanCrushCurve.Evaluate(timer / crushDuration)));
        co_await NextFrame();
    }
}

void CharacterArt::CancelCrush() {
    // Stopped first, or its next frame would overwrite the scale that `DropInBean` restores.
    crushBeanIe.Stop();
    DropInBean();
}

void CharacterArt::SliceCharacter() {
    for (const Ref<CharacterSlice> slice : characterSlices) {
        if (!slice) continue;
        // Taken from the whole bean before that is hidden below.
        if (characterObject) slice->Resemble(*characterObject);
        slice->Owner().SetActive(true);
        slice->ExecuteSlice();
    }
    if (characterObject) characterObject->SetActive(false);
}

// Also runs when a bean that was never sliced is reset.
void CharacterArt::ResetCharacterSlice() {
    for (const Ref<CharacterSlice> slice : characterSlices)
        if (slice) slice->ResetSlice();
    if (characterObject) characterObject->SetActive(true);
}
