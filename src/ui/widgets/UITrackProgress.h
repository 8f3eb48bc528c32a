#pragma once

#include "engine/canvas/Graphic.h"

class Animator;

/// Names the parts of a row of track markers. Their own animators do all the work.
class UITrackProgress final : public Component {
public:
    std::vector<Ref<Animator>> nodeAnims;
    Ref<Animator> finalNodeAnim;
    std::vector<Ref<Area>> nodeArrowLocators;
    std::vector<Ref<Graphic>> podiumTintTargets;

    static void Describe(Fields<UITrackProgress>& fields);

    void Init() {}
    void RefreshProgress(int /*round*/) {}
};
