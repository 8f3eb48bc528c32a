/*
 * Shows hints until the player is done with them, and remembers that as a stored 1 under a key for
 * each hint. MiniFTUE picks one hint from a list at each activation, while FTUEOneShot looks after
 * a single object and counts its first hiding as done.
 */
#include "ui/hints/MiniFTUE.h"

#include "engine/resources/Fields.h"
#include "foundation/NBUtils.h"
#include "foundation/prefs/PrefsValueHandler.h"

REGISTER_TYPE(MiniFTUE);
REGISTER_TYPE(FTUEOneShot);

namespace {

std::string KeyOf(const SceneObject& hint) { return "MiniFTUE_Shown_" + NBUtils::Transforms::GetFullName(hint); }

}  // namespace

void MiniFTUE::Describe(Fields<MiniFTUE>& fields) {
    FIELDS(ftueHierarchy, ftues);
    METHODS(MiniFTUEComplete);
}

void MiniFTUE::OnActivated() {
    if (!ftueHierarchy) return;
    currentFTUE = nullptr;
    for (const Ref<SceneObject>& hint : ftues) {
        // Once a hint is chosen the others skip the lookup, but the loop goes on so that they are
        // switched off.
        if (!currentFTUE && PrefsValueHandler::GetInt(KeyOf(*hint)) == 0) currentFTUE = hint;
        hint->SetActive(hint == currentFTUE);
    }
    ftueHierarchy->SetActive(static_cast<bool>(currentFTUE));
}

void MiniFTUE::MiniFTUEComplete() {
    if (!currentFTUE) throw std::runtime_error("currentFTUEScreen is null - FTUE screen was not enabled");
    PrefsValueHandler::SetInt(KeyOf(*currentFTUE), 1);
    PrefsValueHandler::SaveAllDirtyPrefs();
    ftueHierarchy->SetActive(false);
    // Cleared as well as hidden, so a second call throws until an activation picks another hint.
    std::exchange(currentFTUE, nullptr)->SetActive(false);
}

void FTUEOneShot::Describe(Fields<FTUEOneShot>& fields) { FIELDS(id); }

void FTUEOneShot::OnCreated() {
    complete = PrefsValueHandler::GetInt(Key()) == 1;
    // complete is already true when this hides the object, so OnDeactivated does not write the
    // value again.
    Owner().SetActive(!complete);
}

void FTUEOneShot::OnDeactivated() {
    if (!std::exchange(complete, true)) PrefsValueHandler::SetInt(Key(), 1);
    // Hidden through a parent, it must not come back with that parent.
    if (Owner().IsActiveSelf()) Owner().SetActive(false);
}
