#pragma once

/// Effects tick after all of the game's components, which may still be moving them into place.
inline constexpr int kEffectPriority = 10000;
