#pragma once

#include "core/Math.h"
#include "engine/resources/Resources.h"
#include "engine/scene/Component.h"

class PlayerDisplay;
class Template;

/// Keeps a tag over every racer, and tells the tags and the standings when places change.
class PlayerDisplayManager final : public Component {
public:
    AssetRef<Template> displayTemplate;
    float behindDisplayDistance = 0;    ///< A bot's tag shows in full from this far behind the player...
    float forwardsDisplayDistance = 0;  ///< ...to this far ahead.
    std::vector<std::string> botNames;
    float forwardsDistanceForPodium = 5;

    Ref<PlayerDisplay> playerDisplay;
    std::vector<Ref<PlayerDisplay>> otherDisplays;  ///< By bot index.

    static void Describe(Fields<PlayerDisplayManager>& fields);

    void Init();
    void UpdatePlayerName();
    /// Names the bots afresh.
    void UpdateBotNames();
    /// Does nothing once the round is decided.
    void UpdatePlacements();
    void SetIsInCountdown(bool isInCountdown);

    void ToggleBotDisplay(int botIndex, bool shown);
    void TogglePlayerDisplay(bool shown);
    void DisableAllDisplays();
    void SetIsShowingPodium(bool /*isShowing*/, Vec3 /*scale*/, SceneObject* /*camera*/) { DisableAllDisplays(); }
    void SetPlayerHasSpeedBoost(bool hasBoost);
    /// Moves every tag to its racer now, those of eliminated bots too.
    void ForceUpdatePosition() { FollowRacers(true); }

    /// Late, once the camera has moved for the frame: a tag is kept on the screen as it will be drawn.
    void LateTick() override { FollowRacers(false); }

private:
    void FollowRacers(bool forceUpdatePosition);
    /// How far to move each tag from over its racer, given with where that racer is.
    std::vector<Vec3> OffsetsClearOfEachOther(std::span<const std::pair<PlayerDisplay*, Vec3>> followed) const;
    static bool CoversBean(const PlayerDisplay& display, Vec3 racer, Vec3 bean);
    static void ShrinkUnlessSeen(PlayerDisplay& display, Vec3 racer, bool coversPlayer, bool isAtOnce);
};
