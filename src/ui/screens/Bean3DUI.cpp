#include "ui/screens/Bean3DUI.h"

#include "engine/resources/Fields.h"

REGISTER_TYPE(Bean3DUI);

void Bean3DUI::Describe(Fields<Bean3DUI>& fields) {
    fields.Inherit<Panel>();
    FIELDS(cameraLocator);
}
