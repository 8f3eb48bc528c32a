/*
 * Applies to one racer's tag what PlayerDisplayManager decides: its text, markers, size and trail.
 * Placement is remembered, so a hidden tag comes back with the right number and markers. Size is
 * worked out from the scale saved in OnCreated, which must therefore run before SetShown or
 * CaptionWidth.
 */
#include "race/racers/PlayerDisplay.h"

#include "engine/animation/Ease.h"
#include "engine/canvas/Area.h"
#include "engine/canvas/Canvas.h"
#include "engine/canvas/Text.h"
#include "engine/resources/Fields.h"
#include "race/GameManager.h"
#include "race/racers/PlayerTrail.h"

REGISTER_TYPE(PlayerDisplay);

void PlayerDisplay::Describe(Fields<PlayerDisplay>& fields) {
    FIELDS(name, placement, crown, eliminationCross, toggleHierarchy, disabledInCountdown, ui, trail);
}

void PlayerDisplay::OnCreated() { fullScale = ui->LocalScale(); }

void PlayerDisplay::SetName(const std::string& text) {
    name->rich = false;
    name->text = text;
}

void PlayerDisplay::SetColour(Color colour) { name->color = colour; }

void PlayerDisplay::SetPlacement(int place) {
    // The manager compares a new place with this one to spot an overtake, so it must do so before
    // calling here. Places count from 0: place 0 reads "1" and wears the crown.
    lastPlacement = place;
    placement->text = std::to_string(place + 1);
    crown->SetActive(place == 0);
    eliminationCross->SetActive(place == GameManager::eliminationPlacement());
    trail->ToggleFirstTrail(false);
}

void PlayerDisplay::SetIsInCountdown(bool isInCountdown) {
    for (const Ref<SceneObject> object : disabledInCountdown) object->SetActive(!isInCountdown);
}

void PlayerDisplay::ToggleEnabled(bool shown) {
    ui->SetActive(shown);
    trail->ToggleAllTrails(shown);
    shown ? SetPlacement(lastPlacement) : crown->SetActive(false);
}

void PlayerDisplay::ToggleClose(bool isClose) {
    // Called for bots every frame, so the objects are touched only when the answer changes.
    if (std::exchange(active, isClose) == isClose) return;
    for (const Ref<SceneObject> object : toggleHierarchy) object->SetActive(isClose);
}

void PlayerDisplay::SetShown(float fraction) {
    shown = fraction;
    // Scaled from fullScale, not from the current scale, or the shrinking would compound. At 0 the
    // last scale stays and the alpha hides the tag.
    if (fraction > 0) ui->SetLocalScale(fullScale * Eased(Ease::Out, fraction));
    if (CanvasGroup* group = ui->Find<CanvasGroup>()) group->alpha = fraction > 0 ? 1 : 0;
}

Area* PlayerDisplay::Caption() const { return name->Owner().Parent()->Find<Area>(); }

// Uses fullScale so that a shrunken tag still measures its full width. Otherwise a tag hidden for
// covering the player would seem narrow enough to return, and flicker.
float PlayerDisplay::CaptionWidth() const {
    const Area* caption = Caption();
    return caption ? caption->LocalRect().Size().x * fullScale.x * Owner().WorldScale().x : 0;
}

void PlayerDisplay::ResetTrail() { StartRoutine(ClearTrailTwice()); }

// The tag may not have caught up with its racer until the end of the frame.
Routine PlayerDisplay::ClearTrailTwice() {
    trail->Clear();
    co_await EndOfFrame();
    trail->Clear();
}

void PlayerDisplay::ToggleTrailActive(bool isActive) { trail->Owner().SetActive(isActive); }

void PlayerDisplay::SetTrailHasSpeedBoost(bool hasBoost) { trail->ToggleBoostTrail(hasBoost); }
