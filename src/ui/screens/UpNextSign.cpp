/*
 * Shows a sign in one of two looks and fills its bar over the given time; it opens no screen
 * itself, and stays up until Hide is called.
 */
#include "ui/screens/UpNextSign.h"

#include "engine/animation/Animator.h"
#include "engine/canvas/Slider.h"
#include "engine/resources/Fields.h"
#include "engine/scene/Time.h"

REGISTER_TYPE(UpNextSign);

void UpNextSign::Describe(Fields<UpNextSign>& fields) { FIELDS(sign, goalsLook, wardrobeLook, bar, animator); }

void UpNextSign::Show(bool toWardrobe, float seconds) {
    goalsLook->SetActive(!toWardrobe);
    wardrobeLook->SetActive(toWardrobe);
    shownAt_ = Time::Now();
    seconds_ = seconds;
    bar->SetValue(0);
    sign->SetActive(true);
    animator->Play("Arrive");
}

void UpNextSign::Hide() { sign->SetActive(false); }

void UpNextSign::Tick() {
    // With 3 of 4 seconds gone the bar is at 0.75, and after the end it stays at 1.
    if (sign->IsActiveSelf()) bar->SetValue(std::min((Time::Now() - shownAt_) / seconds_, 1.0f));
}
