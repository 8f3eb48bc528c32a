#pragma once

#include "core/Color.h"
#include "engine/resources/Resources.h"
#include "engine/scene/SceneObject.h"

class Character;
class Image;
class Sprite;
class Text;

/// One racer's row, in the standings of the race or of the end of a round.
/// Only the placement text and the eliminated marker are required.
class LeaderboardEntry final : public Component {
public:
    Ref<Text> placementText;
    Ref<Text> playerNameText;
    Ref<Text> scoreAddedText;               ///< The coins that the placement pays.
    Color lightTextColor;                   ///< For a bot.
    Color darkTextColor;                    ///< For the player.
    Ref<SceneObject> playerHierarchy;       ///< Shown on the player's row.
    Ref<SceneObject> eliminationHierarchy;  ///< Shown in a place that does not qualify.
    Ref<SceneObject> eliminatedHierarchy;   ///< Shown once the racer is out.
    Ref<SceneObject> winningHierarchy;      ///< Shown in first place.
    Ref<Image> beanIcon;

    int placement = 0;  ///< 0 is first.

    static void Describe(Fields<LeaderboardEntry>& fields);

    void Initialise(const std::string& name, AssetRef<Sprite> icon, int newPlacement);
    /// With the racer's own name and icon. A bot that has no bean yet gets no icon.
    void Initialise(const Character& racer, int newPlacement);
    void SetPlacement(int newPlacement);
    void SetEliminated(bool eliminated);
    void DisableEliminationHierarchy();
};
