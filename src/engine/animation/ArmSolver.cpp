/*
 * Solves a two-bone arm in closed form and writes world rotations from the shoulder outward, as
 * each turn carries the bones below it. LateTick sends each rotation through Turn, which logs the
 * local rotation before and after in bends_. Relax uses that log on the next Tick or on
 * deactivation to put the bones back.
 */
#include "engine/animation/ArmSolver.h"

#include "engine/resources/Fields.h"

REGISTER_TYPE(ArmSolver);

void ArmSolver::Describe(Fields<ArmSolver>& fields) {
    fields.Priority(kEnginePriority);
    FIELDS(upperArm, forearm, hand, target, positionWeight, rotationWeight, elbowDirection);
}

void ArmSolver::LateTick() {
    if (!target || (positionWeight <= 0 && rotationWeight <= 0)) return;
    const Vec3 shoulder = upperArm->Position(), elbow = forearm->Position(), wrist = hand->Position();
    const float upperLength = glm::distance(shoulder, elbow), lowerLength = glm::distance(elbow, wrist);
    const Vec3 toGoal = Lerp(wrist, target->Position(), positionWeight) - shoulder;
    // The clamp keeps the triangle solvable: with bones of 3 and 2, a goal 7 away counts as 5 and
    // one 0.5 away as 1.
    const float reach =
        std::min(std::max(glm::length(toGoal), std::abs(upperLength - lowerLength)), upperLength + lowerLength);
    // Equal bones with the goal on the shoulder give 0, which would be a divisor below.
    if (reach <= 0) return;

    // The elbow lies on the circle where spheres about the shoulder and the goal meet.
    const Vec3 along = Normalized(toGoal);
    const auto sideways = [&](Vec3 v) { return Normalized(v - along * glm::dot(v, along)); };
    const Vec3 outward =
        Normalized(Lerp(sideways(elbow - shoulder), sideways(Owner().Rotation() * elbowDirection), positionWeight));
    // By the law of cosines: bones 3 and 4 with reach 5 put the elbow 18 / 10 = 1.8 along the line
    // and 2.4 out from it.
    const float centre = (reach * reach + upperLength * upperLength - lowerLength * lowerLength) / (2 * reach);
    const float radius = std::sqrt(std::max(0.0f, upperLength * upperLength - centre * centre));

    Turn(*upperArm, FromToRotation(elbow - shoulder, along * centre + outward * radius) * upperArm->Rotation());
    // Read again because turning the upper arm has moved the elbow and the hand.
    const Vec3 bentElbow = forearm->Position();
    Turn(*forearm,
         FromToRotation(hand->Position() - bentElbow, shoulder + along * reach - bentElbow) * forearm->Rotation());
    Turn(*hand, Slerp(hand->Rotation(), target->Rotation(), rotationWeight));
}

void ArmSolver::Turn(SceneObject& bone, Quat rotation) {
    const Quat before = bone.LocalRotation();
    bone.SetRotation(rotation);
    bends_.push_back({bone, before, bone.LocalRotation()});
}

void ArmSolver::Relax() {
    // A bone whose rotation no longer equals `after` has been set by something else since, and
    // keeps that.
    for (const Bend& bend : bends_)
        if (bend.bone && bend.bone->LocalRotation() == bend.after) bend.bone->SetLocalRotation(bend.before);
    bends_.clear();
}
