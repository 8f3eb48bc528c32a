#pragma once

#include "engine/resources/Resources.h"

namespace Resources {

/// Every asset in memory, those written in place included. For tests and tools.
std::vector<AssetRef<Asset>> Loaded();

}  // namespace Resources
