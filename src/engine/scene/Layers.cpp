/*
 * Turns layer names from data into indices and bit masks by way of the application's settings.
 */
#include "engine/scene/Layers.h"

#include "engine/ApplicationSettings.h"
#include "engine/resources/Fields.h"

void Layer::ReadFrom(const Data& data, SceneObject*) {
    const auto& layers = ApplicationSettings::Get().layers;
    const auto found = layers.find(data.AsText());
    if (found == layers.end()) data.Fail(fmt::format("unknown layer '{}'", data.AsText()));
    index = found->second;
}

void LayerMask::ReadFrom(const Data& data, SceneObject*) {
    if (data.IsScalar() && data.AsText() == "all") {
        *this = {};
    } else if (data.IsMap()) {
        data.AllowOnly({"except"});
        // Excepting only layer 3 inverts 0x8 into 0xFFFFFFF7.
        bits = ~ReadAs<LayerMask>(data["except"]).bits;
    } else {
        // A mask starts out full, so it is cleared first; an empty list then means no layers.
        bits = 0;
        for (const Layer layer : ReadAs<std::vector<Layer>>(data)) bits |= Only(layer.index).bits;
    }
}
