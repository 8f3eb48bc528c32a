// The interface, as a player sees and touches it.
#pragma once

#include "Playtest.h"
#include "engine/scene/Object.h"
#include "ui/panels/PanelID.h"

class Button;

bool IsOpen(PanelID screen);
std::vector<PanelID> OpenScreens();

/// The buttons that would take a touch now, in the order of the scene.
std::vector<Ref<Button>> TouchableButtons();
/// Whether its object has this name, or it is bound to this "Class.Method".
bool IsCalled(const Button& button, std::string_view name);
/// Whether a button of this name would take a touch now.
bool CanTap(std::string_view name);

/// Puts a finger down on the button's centre and lifts it again.
void Press(Playtest& playtest, const Button& button);
/// Waits for the `index`th visible button of this name to take input, presses it, and gives the press time to act.
void Tap(Playtest& playtest, std::string_view name, int index = 0);
