#pragma once

#include "ui/panels/Panel.h"

class UI_EventEndPanel final : public Panel {};  // TODO
