/*
 * Fits a portrait area into the window and converts window positions into it.
 */
#include "engine/input/Screen.h"

#include "platform/Device.h"

glm::ivec2 Screen::Size() {
    const glm::ivec2 window = Device::Current().WindowSize();
    // Limits the width to 3/4 of the height, and the height to 21/9 of the width, rounded up. A
    // 1920 by 1080 window gives 810 by 1080. The floor of 1 keeps an empty window from giving a
    // zero size.
    return glm::max(glm::min(window, {window.y * 3 / 4, (window.x * 21 + 8) / 9}), 1);
}

glm::ivec2 Screen::Offset() { return (Device::Current().WindowSize() - Size()) / 2; }

Vec2 Screen::FromWindow(Vec2 position) {
    // Flips y before taking off the bars; points within the bars fall outside 0..Size().
    return Vec2(position.x, Device::Current().WindowSize().y - position.y) - Vec2(Offset());
}
