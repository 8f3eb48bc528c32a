#pragma once

#include "engine/scene/Component.h"

#include <string_view>

class RendererCollection final : public Component {
public:
    void SetMaterialParameter_Float(std::string_view, float) {}  // TODO
};
