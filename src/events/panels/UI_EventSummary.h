#pragma once

#include "ui/panels/Panel.h"

class UI_EventSummary final : public Panel {
public:
    static void ShowEventSummaryPanel(std::function<void()> onExit) { onExit(); }                // TODO
    static void ShowAndProgressNecessaryEntries(std::function<void()> complete) { complete(); }  // TODO
};
