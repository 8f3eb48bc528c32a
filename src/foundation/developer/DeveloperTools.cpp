#include "foundation/developer/DeveloperTools.h"

#include "engine/Application.h"
#include "engine/resources/Fields.h"
#include "engine/resources/Template.h"

REGISTER_TYPE(DeveloperTools);

void DeveloperTools::Describe(Fields<DeveloperTools>& fields) { FIELDS(panel); }

void DeveloperTools::OnFirstFrame() {
    if (Application::IsDeveloper()) panel->Place(&Owner());
}
