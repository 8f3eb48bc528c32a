/*
 * Works out the path of one piece: StartFlyout has to run first, as it sets the sideways vector
 * along which PositionAt bends a curved flight.
 */
#include "ui/currency/Flyout.h"

#include "foundation/ManagersMaster.h"
#include "ui/audio/AudioFilesSelectionManager.h"

void Flyout::StartFlyout(const FlyoutData& data) {
    // Assigns just the base part, so the coin object stays.
    static_cast<FlyoutData&>(*this) = data;
    time = 0;
    if (anim != FlyoutAnim::Curved) return;

    ManagersMaster::AudioFilesSelectionManager()->PlayRandomAudio(AudioSoundRelationType::Anim_ChestMoment_CoinFlyOut);
    const Vec3 way = target - start;
    // A quarter turn: a way of (3, 4) gives (4, -3), also 5 long, so an amplitude of 0.2 shifts
    // the piece by 1.
    startCross = {way.y, -way.x, 0};
    if (curveAmplitude < 0) {
        startCross = -startCross;
        curveAmplitude = -curveAmplitude;
    }
}

Vec3 Flyout::PositionAt(float progress) const {
    const Vec3 straight = Lerp(start, target, progress);
    if (anim != FlyoutAnim::Curved) return straight;
    const float angle = Lerp(0.0f, kPi, progress);
    // The first sine falls to 0 at both ends, so bend and squiggle vanish at start and target.
    return straight + startCross * std::sin(angle) * (curveAmplitude + std::sin(angle * squiggleFreq) * squiggleAmp);
}
