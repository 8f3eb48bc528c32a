#pragma once

#include "ui/panels/Panel.h"

class UI_EventSummary final : public Panel {};  // TODO
