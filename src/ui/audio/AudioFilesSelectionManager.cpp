/*
 * Turns a sound's purpose into ids and plays, queries or stops them. Playing goes through
 * Candidates, where event ids replace the defaults, and takes either the first id or a random one.
 * Querying and stopping go through EveryId, which joins both lists. Init has to run first, since
 * both lookups use the default settings.
 */
#include "ui/audio/AudioFilesSelectionManager.h"

#include "core/Random.h"
#include "engine/resources/Fields.h"
#include "events/ThemedEventManager.h"

REGISTER_TYPE(AudioFilesSelectionManager);

namespace {

void Append(std::vector<std::string>& ids, const std::vector<std::string>& more) {
    ids.insert(ids.end(), more.begin(), more.end());
}

// Joins the ids of all current events in the order the events are given, skipping settings that
// are not set.
std::vector<std::string> EventIds(AudioSoundRelationType relation) {
    std::vector<std::string> ids;
    for (const AssetRef<AudioFilesSettings>& settings : ThemedEventManager::GetAudioFileSettingsForCurrentEvents())
        if (settings) Append(ids, settings->IdsOf(relation));
    return ids;
}

}  // namespace

void AudioFilesSelectionManager::Init() {
    defaultAudioFilesSettings_ = Resources::Load<AudioFilesSettings>("DefaultAudioFilesSettings");
}

std::optional<std::string> AudioFilesSelectionManager::GetFirstAudioIdOrDefault(AudioSoundRelationType relation) const {
    const std::vector<std::string> ids = Candidates(relation);
    if (ids.empty()) return std::nullopt;
    return ids.front();
}

std::optional<std::string>
AudioFilesSelectionManager::GetRandomAudioIdOrDefault(AudioSoundRelationType relation) const {
    const std::vector<std::string> ids = Candidates(relation);
    if (ids.empty()) return std::nullopt;
    // A single id needs no random draw.
    return ids.size() == 1 ? ids.front() : Random.Pick(ids);
}

PlayingSound AudioFilesSelectionManager::PlayAudio(AudioSoundRelationType relation) {
    const auto id = GetFirstAudioIdOrDefault(relation);
    // With no id for the purpose the result is null, so a caller that keeps the sound must allow
    // for that.
    return id ? Audio::Play(*id) : nullptr;
}

PlayingSound AudioFilesSelectionManager::PlayRandomAudio(AudioSoundRelationType relation) {
    const auto id = GetRandomAudioIdOrDefault(relation);
    return id ? Audio::Play(*id) : nullptr;
}

PlayingSound AudioFilesSelectionManager::PlaySpatialAudio(AudioSoundRelationType relation, SceneObject& parent,
                                                          float spatialBlend, float dopplerLevel, RollOff rollOff,
                                                          float maxDist, float spread) {
    const auto id = GetFirstAudioIdOrDefault(relation);
    // The same null result applies here; otherwise the settings are passed on in one bundle with
    // the parent.
    return id ? Audio::Play(*id, parent, {spatialBlend, dopplerLevel, rollOff, maxDist, spread}) : nullptr;
}

PlayingSound AudioFilesSelectionManager::PlayRandomSpatialAudio(AudioSoundRelationType relation, SceneObject& parent,
                                                                float spatialBlend, float dopplerLevel, RollOff rollOff,
                                                                float maxDist, float spread) {
    const auto id = GetRandomAudioIdOrDefault(relation);
    return id ? Audio::Play(*id, parent, {spatialBlend, dopplerLevel, rollOff, maxDist, spread}) : nullptr;
}

bool AudioFilesSelectionManager::IsPlayingAudio(AudioSoundRelationType relation) const {
    // One playing id is enough, whichever list it came from.
    return std::ranges::any_of(EveryId(relation), Audio::IsPlaying);
}

bool AudioFilesSelectionManager::StopAudio(AudioSoundRelationType relation) {
    bool stopped = false;
    // The result is gathered with |=, which still calls Stop for every id after one has succeeded.
    // A shortcut with || would leave the later ones playing.
    for (const std::string& id : EveryId(relation)) stopped |= Audio::Stop(id);
    return stopped;
}

std::vector<std::string> AudioFilesSelectionManager::Candidates(AudioSoundRelationType relation) const {
    const std::vector<std::string> ids = EventIds(relation);
    // One event id is enough to displace all the defaults: with event ids {a} and defaults {b, c},
    // only a can be chosen.
    return ids.empty() ? defaultAudioFilesSettings_->IdsOf(relation) : ids;
}

std::vector<std::string> AudioFilesSelectionManager::EveryId(AudioSoundRelationType relation) const {
    // Both lists are needed because the running events may change while a sound plays. A default
    // sound begun before an event would be missed if only Candidates were searched.
    std::vector<std::string> ids = EventIds(relation);
    Append(ids, defaultAudioFilesSettings_->IdsOf(relation));
    return ids;
}
