/*
 * Flips the performance setting through GameManager and then rewrites the label from the frame
 * rate in force.
 */
#include "ui/screens/TargetFPSNotifier.h"

#include "engine/Application.h"
#include "engine/resources/Fields.h"
#include "foundation/Consts.h"
#include "race/GameManager.h"
#include "ui/localisation/UILocLabelBase.h"

REGISTER_TYPE(TargetFPSNotifier);

void TargetFPSNotifier::Describe(Fields<TargetFPSNotifier>& fields) {
    FIELDS(performanceTargetLabel);
    METHODS(Next, Previous);
}

void TargetFPSNotifier::Next() {
    GameManager::ToggleGamePerformance();
    RefreshLabel();
}

void TargetFPSNotifier::RefreshLabel() {
    // Read back from the application, not from a flag kept here; a rate other than the high one
    // reads as battery saver.
    const bool isHigh = Application::TargetFrameRate() == Consts::highPerformanceFPS;
    performanceTargetLabel->SetCSVLineNo(isHigh ? LocIDs::High : LocIDs::BatterySaver);
}
