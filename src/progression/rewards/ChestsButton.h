#pragma once

#include "engine/scene/SceneObject.h"

#include <optional>

class Image;
class OpenChestButton;
class Text;

/// Sums up the store's timed chests on the main menu: the first that is ready, or else the shortest wait.
class ChestsButton final : public Component {
public:
    static inline Ref<ChestsButton> instance;

    Ref<SceneObject> notifierContainer;
    Ref<SceneObject> timerContainer;
    Ref<Text> timerText;
    Ref<Image> chestImage;
    std::optional<bool> notifierDisplayed;  ///< Clear it to force a refresh.

    static void Describe(Fields<ChestsButton>& fields);

    void OnCreated() override { instance = this; }
    void OnFirstFrame() override;
    void Tick() override;

private:
    void ShowShortestWait();

    std::vector<Ref<OpenChestButton>> chestButtons;
};
