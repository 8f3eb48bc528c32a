#pragma once

#include "engine/scene/Component.h"
#include "ui/panels/PanelID.h"

class AnalyticsManager final : public Component {
public:
    static void LogSessionTime(TimeSpan) {}                 // TODO
    void SendScreenVisitEvent(PanelID) {}                   // TODO
    static void LogTrackStarted() {}                        // TODO
    static void LogTrackComplete() {}                       // TODO
    static void LogEliminated() {}                          // TODO
    static void LogDeath() {}                               // TODO
    static void BoughtCosmetic(const std::string&, int) {}  // TODO
};
