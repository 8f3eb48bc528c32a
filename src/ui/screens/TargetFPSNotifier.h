#pragma once

#include "engine/scene/Component.h"

class UILocLabelBase;

/// The frame-rate setting. It has two values, so either arrow leads to the other one.
class TargetFPSNotifier final : public Component {
public:
    Ref<UILocLabelBase> performanceTargetLabel;

    static void Describe(Fields<TargetFPSNotifier>& fields);

    void Next();
    void Previous() { Next(); }

    void OnActivated() override { RefreshLabel(); }

private:
    void RefreshLabel();
};
