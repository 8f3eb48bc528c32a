#pragma once

#include "engine/scene/SceneObject.h"

class Text;

/// Tells, on a chest's card in the store, what one opening of that chest gives: its coins and how many items it draws.
/// It fills the room that a tall card leaves, and says nothing where the card has none.
class ChestContents final : public Component {
public:
    Ref<Text> coinsText;
    Ref<Text> itemsText;
    float leastHeight = 0;  ///< Below this height its children are hidden.

    static void Describe(Fields<ChestContents>& fields);

    void OnFirstFrame() override;
    void Tick() override;
};
