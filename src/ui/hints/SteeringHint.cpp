/*
 * Fades a picture in and out by the race state and touch input, and adds up the running time that
 * ends the hint.
 */
#include "ui/hints/SteeringHint.h"

#include "engine/canvas/Canvas.h"
#include "engine/resources/Fields.h"
#include "foundation/ManagersMaster.h"
#include "race/GameManager.h"
#include "race/input/InputManager.h"

REGISTER_TYPE(SteeringHint);

void SteeringHint::Describe(Fields<SteeringHint>& fields) { FIELDS(picture, secondsToLearn, fadeTime); }

void SteeringHint::Tick() {
    const bool isRacing = GameManager::state == GameManager::State::Gameplay;
    const bool isWaiting = GameManager::state == GameManager::State::Countdown;
    const bool isTouching = ManagersMaster::InputManager()->IsTouching();

    const bool isNeeded = (isRacing || isWaiting) && !isTouching && Time::Scale() > 0;
    // A finger or a pause lets it fade; the end of a round takes it away with the race.
    const bool isOver = !isRacing && !isWaiting;
    // Real time keeps the fade moving during a pause. With fadeTime at 0.2, a frame of 0.05 s
    // changes alpha by 0.25.
    picture->alpha = isOver ? 0 : MoveTowards(picture->alpha, isNeeded ? 1 : 0, Time::RealDelta() / fadeTime);
    picture->Owner().SetActive(picture->alpha > 0);

    // Lifting the finger halts the count without resetting it: 2.5 s and a later 1.5 s make up the
    // 4.
    if (isRacing && isTouching) secondsRun += Time::Delta();
    if (secondsRun >= secondsToLearn) Owner().SetActive(false);
}
