#include "ui/widgets/WorldScenery.h"

#include "engine/resources/Fields.h"

REGISTER_TYPE(WorldScenery);

void WorldScenery::Describe(Fields<WorldScenery>& fields) { FIELDS(scenery); }

// When the whole scene goes, the set may have gone first.

void WorldScenery::OnDeactivated() {
    if (scenery) scenery->SetActive(false);
}

void WorldScenery::OnDestroyed() {
    if (scenery) scenery->Destroy();
}
