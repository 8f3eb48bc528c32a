#pragma once

#include "engine/scene/Component.h"

class Animator;
class Graphic;
class Image;
class Text;
struct Cosmetic;

/// One race on the league bar: a platform in that race's colours, with its prize on top.
class LeagueProgressRewardEntry final : public Component {
public:
    Ref<Animator> anim;
    Ref<Image> rewardIcon;
    Ref<Graphic> shadowIcon;
    Ref<Text> levelText;
    Ref<Graphic> imgPlatformTop, imgPlatformSide, imgPlatformBand, imgLevelNumBg;

    const Cosmetic* cosmetic = nullptr;  ///< The prize, if the race has one.
    bool filled = false;                 ///< This is the race to be run next.

    static void Describe(Fields<LeagueProgressRewardEntry>& fields);

    /// `race` counts from 1.
    void SetData(int race);
    void SetCompleted(bool instant);
    void SetActiveNode(bool active, bool immediate);
    /// The prize leaves the platform.
    void SetRewarded();

private:
    void TakeColours(int race);
};
