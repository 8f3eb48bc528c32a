#pragma once

#include "engine/scene/Component.h"

#include <string>

class Animator;

/// Lets bindings play an "in" and an "out" state on a set of animators. Those on inactive objects are passed over.
class PlayAnimation final : public Component {
public:
    std::string inString;
    std::string outString;
    std::vector<Ref<Animator>> animators;

    static void Describe(Fields<PlayAnimation>& fields);

    void PlayAnimIn(int id) { Play(animators.at(id), inString); }
    void PlayAnimOut(int id) { Play(animators.at(id), outString); }
    void PlayAllAnimIn();
    void PlayAllAnimOut();

private:
    static void Play(const Ref<Animator>& animator, const std::string& state);
};
