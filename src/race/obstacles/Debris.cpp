/*
 * Looks up each entry in the palette in use at that moment and emits one burst with those colours,
 * in the order given.
 */
#include "race/obstacles/Debris.h"

#include "events/palettes/ColourManager.h"
#include "foundation/ManagersMaster.h"
#include "race/effects/FXMaster.h"

void ScatterDebris(Vec3 position, std::span<const MaterialIndex> entries) {
    std::vector<Color> colours;
    for (const MaterialIndex entry : entries)
        colours.push_back(ManagersMaster::ColourManager()->GetCurrentPalette().At(entry));
    FXMaster::EmitFX(FXTypes::DestroyedObstacle, position, colours);
}
