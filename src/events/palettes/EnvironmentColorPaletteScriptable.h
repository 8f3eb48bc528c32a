#pragma once

#include "engine/resources/Resources.h"

class EnvironmentColorPaletteScriptable final : public Asset {};  // TODO
