/*
 * Captures what `cam` sees as a square whose side is the screen's width, so the screen's height
 * plays no part.
 */
#include "ui/sharing/ShareScreenSet.h"

#include "engine/canvas/Text.h"
#include "engine/input/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/Rendering.h"
#include "engine/resources/Fields.h"

REGISTER_TYPE(ShareScreenSet);

void ShareScreenSet::Describe(Fields<ShareScreenSet>& fields) { FIELDS(cam, scoreText); }

Picture ShareScreenSet::TakeScreenShot() const { return Rendering::Capture(*cam, glm::ivec2(Screen::Size().x)); }
