/*
 * Tracks the active listeners in order of activation and converts world points into the space of
 * the newest; when that one goes, the one before it takes over.
 */
#include "engine/audio/AudioListener.h"

#include "engine/resources/Fields.h"

REGISTER_TYPE(AudioListener);

namespace {

std::vector<AudioListener*> listeners;

}  // namespace

Vec3 AudioListener::ToEars(Vec3 world) {
    if (listeners.empty()) return world;
    const SceneObject& ears = listeners.back()->Owner();
    // For a unit quaternion the conjugate is the inverse, which undoes the ears' rotation.
    return glm::conjugate(ears.Rotation()) * (world - ears.Position());
}

void AudioListener::OnActivated() { listeners.push_back(this); }
void AudioListener::OnDeactivated() { std::erase(listeners, this); }
