#pragma once

#include "engine/resources/Resources.h"
#include "ui/audio/AudioSoundRelationType.h"

/// Which sounds serve which purposes: the game's defaults, or what a themed event puts in their place.
class AudioFilesSettings final : public Asset {
public:
    struct SelectionData {
        std::string serialisedSoundRelation;  ///< The purpose's name.
        std::vector<std::string> soundIDs;
        AudioSoundRelationType soundRelation{};  ///< Filled on loading.

        static void Describe(Fields<SelectionData>& fields);
    };

    std::vector<SelectionData> soundCollection{1};  ///< Several entries may name the same purpose.

    static void Describe(Fields<AudioFilesSettings>& fields);

    /// In the order written, without the empty ones.
    std::vector<std::string> IdsOf(AudioSoundRelationType relation) const;

    void OnLoaded() override;
};
