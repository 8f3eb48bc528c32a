/*
 * Fills the label once, on creation, from CurrentBundleVersion, and throws an error naming the
 * object if no Text is found.
 */
#include "ui/widgets/VersionNumber.h"

#include "engine/canvas/Text.h"
#include "engine/resources/Fields.h"
#include "foundation/migrations/CurrentBundleVersion.h"

REGISTER_TYPE(VersionNumber);

void VersionNumber::OnCreated() {
    Text* label = Owner().Find<Text>();
    if (!label) throw std::runtime_error(fmt::format("Could not find Text component attached to '{}'", Owner().name));
    label->text = fmt::format("v{} ({})", CurrentBundleVersion::Version, CurrentBundleVersion::BuildDate);
}
