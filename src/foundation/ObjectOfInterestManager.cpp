#include "foundation/ObjectOfInterestManager.h"

#include "engine/resources/Fields.h"
#include "foundation/ManagersMaster.h"

REGISTER_TYPE(ObjectOfInterestManager);
REGISTER_TYPE(ObjectOfInterestHandler);

void ObjectOfInterestHandler::Describe(Fields<ObjectOfInterestHandler>& fields) { FIELDS(objectType); }

void ObjectOfInterestHandler::OnCreated() { ManagersMaster::ObjectOfInterestManager()->SetObject(objectType, Owner()); }
