#pragma once

#include "engine/scene/Component.h"

#include <array>

/// Measures how far each frame lies past the newest physics step, for every InterpolatedTransform.
class InterpolationController final : public Component {
public:
    /// Before the transforms, which go before everything that moves or follows their objects.
    static constexpr int kPriority = -60;

    static void Describe(Fields<InterpolationController>& fields);

    /// In steps: 0 shows the older pose, and 1 the newer.
    static float InterpolationFactor() { return m_interpolationFactor; }
    int OldTimeIndex() const { return 1 - m_newTimeIndex; }

    void PhysicsTick() override;
    void Tick() override;

private:
    static inline float m_interpolationFactor = 1;

    std::array<float, 2> m_lastFixedUpdateTimes{};
    int m_newTimeIndex = 0;
};
