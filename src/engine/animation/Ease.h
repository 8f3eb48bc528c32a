#pragma once

/// How a value travels from one key to the next.
enum class Ease {
    Smooth,  ///< Flows through the neighbouring keys without overshooting them.
    Linear,
    Step,  ///< Holds, then jumps.
    In,
    Out,
    InOut,
    InBack,
    OutBack,
    OutBounce,
    OutElastic,
};

/// How far along the way the value is when `t` of the time has passed. Without neighbours, Smooth is InOut.
float Eased(Ease ease, float t);
