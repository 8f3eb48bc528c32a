#pragma once

#include "core/Curve.h"
#include "engine/scene/SceneObject.h"

class Animator;
class CharacterSlice;

/// On the root of a bean's model: what menus ask of it, its squash under a chest, and its two halves.
class CharacterArt final : public Component {
public:
    float crushDuration = 0;  ///< Seconds.
    Curve beanCrushCurve;     ///< The model's scale as the squash goes from 0 to 1.
    std::vector<Ref<CharacterSlice>> characterSlices;
    Ref<SceneObject> characterObject;  ///< The whole bean, hidden while its halves fly.

    static void Describe(Fields<CharacterArt>& fields);

    ::Animator& Animator();

    void DropInBean();
    void TriggerRandomFidget();
    void TriggerCelebrate(float duration);
    /// An id that is not in the catalogue does nothing.
    void TriggerDance(const std::string& danceId);
    void TriggerCrushAnticipation();
    void TriggerCrushBean();
    /// Ends the squash, and drops the bean in again.
    void CancelCrush();

    void SliceCharacter();
    void ResetCharacterSlice();

    void OnCreated() override;

private:
    Routine CrushBeanCr();

    RoutineHandle crushBeanIe;
    Ref<::Animator> anim;
};
