/*
 * Shares callback types and a collision result.
 */
#pragma once

#include <functional>

// Declared only, since the resolver takes it by reference.
struct Collision;

namespace Globals {

enum class CollisionHandleResult { Resolved, Unresolved };

using CollisionResolver = std::function<CollisionHandleResult(const Collision&)>;
using BoolAction = std::function<bool()>;
using VoidAction = std::function<void()>;

}  // namespace Globals
