#pragma once

#include "engine/audio/AudioClip.h"

/// How one channel sounds at this moment.
struct ChannelMix {
    float gain = 1;
    float treble = 1;  ///< The gain at 5 kHz and above.
    float pitch = 1;   ///< The speed of playing.
    float pan = 0;     ///< -1 is left and 1 right. Stereo clips ignore it.
};

/// Where the sound goes: OpenAL, on the sound card or mixing into memory.
namespace Speakers {

/// A clip on its way to the speakers. Dropping it lets a loop die away without a click, and any other clip play out.
class Channel {
public:
    /// Starts `seconds` into the clip. Null while nothing is open, or when every source is busy.
    static std::unique_ptr<Channel> Start(const AssetRef<AudioClip>& clip, float seconds, const ChannelMix& mix);

    explicit Channel(struct Source& source) : source_(source) {}
    Channel(const Channel&) = delete;
    ~Channel();

    void Set(const ChannelMix& mix);

private:
    Source& source_;
};

/// False when there is no sound card.
bool OpenSoundCard();
void OpenRecorder();
bool IsOpen();
/// Every channel must have been dropped.
void Close();

/// Feeds the long clips and clears away the finished ones; a recorder also mixes this many seconds.
void Update(float seconds);
/// Stops the mixing thread altogether.
void SetPaused(bool paused);
std::vector<float> TakeRecording();

}  // namespace Speakers
