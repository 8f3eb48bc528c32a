// Places where profiling and debugging aids plug in. In the shipped game they do nothing.
#pragma once

#include "engine/scene/Component.h"

#include <string_view>

class Framerate final : public Component {};
class DebugFastForward final : public Component {};
class DrawHelper final : public Component {};

namespace ProfilerHelper {

inline void Begin(std::string_view /*name*/) {}
inline void End() {}

}  // namespace ProfilerHelper
