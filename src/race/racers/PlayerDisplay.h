#pragma once

#include "core/Color.h"
#include "engine/scene/Component.h"

#include <string>

class Area;
class PlayerTrail;
class Text;

/// The tag that goes with a racer: its name and place, a crown for the first, a cross for the last, and its trail.
class PlayerDisplay final : public Component {
public:
    Ref<Text> name;
    Ref<Text> placement;
    Ref<SceneObject> crown;
    Ref<SceneObject> eliminationCross;
    std::vector<Ref<SceneObject>> toggleHierarchy;  ///< Shown only near the player.
    std::vector<Ref<SceneObject>> disabledInCountdown;
    Ref<SceneObject> ui;
    Ref<PlayerTrail> trail;

    int lastPlacement = 0;
    Vec3 offset{0};  ///< From over its racer, to keep it on the screen and clear of the tags in front of it.
    /// How much of the tag is up, from 0 to 1. It shrinks away rather than fading, since outlined words that fade
    /// show their outline through them, grey.
    float shown = 1;

    static void Describe(Fields<PlayerDisplay>& fields);
    void OnCreated() override;

    /// Shown as it is, never read as markup.
    void SetName(const std::string& text);
    void SetColour(Color colour);
    void SetPlacement(int place);
    void SetIsInCountdown(bool isInCountdown);
    void ToggleEnabled(bool shown);
    void ToggleClose(bool isClose);
    void SetShown(float fraction);
    /// The row of its place and name.
    Area* Caption() const;
    /// Of its place and name, in metres, as wide as they are when fully shown.
    float CaptionWidth() const;

    /// Wipes the trail, so that it does not streak from where the racer was to where it has been put.
    void ResetTrail();
    void ToggleTrailActive(bool isActive);
    void SetTrailHasSpeedBoost(bool hasBoost);

private:
    Routine ClearTrailTwice();

    bool active = true;  ///< Whether the near parts are shown.
    Vec3 fullScale{1};
};
