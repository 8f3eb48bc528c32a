#pragma once

#include "engine/scene/Component.h"
#include "ui/panels/PanelID.h"

class AnalyticsManager final : public Component {
public:
    void SendScreenVisitEvent(PanelID) {}  // TODO
};
