/*
 * Plays clips through OpenAL, either to a sound card or into memory. Channel::Start adds a Source
 * to a list and returns a handle to it; the handle's destruction merely drops the source, which
 * Update removes once it has fallen silent. Short clips share buffers kept until Close, while long
 * ones cycle through a small queue that Update has to refill regularly. Device, context and filter
 * are shared by all sources, so a handle must not outlive Close.
 */
#include "engine/audio/Speakers.h"

#define AL_ALEXT_PROTOTYPES
#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>
#include <AL/efx.h>
#include <fcntl.h>
#include <list>
#include <map>
#include <unistd.h>

namespace {

constexpr size_t kMaxSources = 48;
constexpr float kLongestKeptClip = 3;  ///< Seconds. A longer one is read from its file as it plays.
// Eight quarter-second buffers hold up to two seconds, which is how late an Update may come at
// normal pitch before a stream runs dry.
constexpr int kStreamBuffers = 8;
constexpr int kStreamBufferFrames = kSampleRate / 4;
constexpr float kDyingSeconds = 0.1f;  ///< Time enough for the mixer to ramp a source down before it is cut.

ALCdevice* device = nullptr;
ALCcontext* context = nullptr;
ALuint lowPass = 0;
std::map<AssetRef<AudioClip>, ALuint> keptClips;

bool recording = false;
// The fraction of a sample frame left over from the last call. If each call is worth 800.4, the
// first two render 800 and the third 801, so the recording does not drift from the clock.
double framesOwed = 0;
std::vector<float> recorded;

/// Sound drivers print screens of complaints when they find no card, and cannot be asked not to.
class HushedErrors {
public:
    HushedErrors() {
        const int nowhere = open("/dev/null", O_WRONLY);
        dup2(nowhere, STDERR_FILENO);
        close(nowhere);
    }
    ~HushedErrors() {
        dup2(saved_, STDERR_FILENO);
        close(saved_);
    }

private:
    // Initialised before the constructor's body runs, so it holds the real stderr and not the
    // redirected one. The redirection affects the whole process while the object lives.
    int saved_ = dup(STDERR_FILENO);
};

// Takes over the opened device and closes it if no context can be made. The global is set only on
// success, so IsOpen never reports a half-open device.
bool MakeContext(ALCdevice* opened, std::vector<ALCint> attributes) {
    if (!opened) return false;
    // OpenAL expects the attribute list to end in 0, so the caller's pairs go in front.
    attributes.insert(attributes.end(), {ALC_FREQUENCY, kSampleRate, ALC_HRTF_SOFT, ALC_FALSE, 0});
    context = alcCreateContext(opened, attributes.data());
    if (!context) {
        alcCloseDevice(opened);
        return false;
    }
    device = opened;
    alcMakeContextCurrent(context);
    // Turns off OpenAL's own attenuation, as distance is to be expressed in the mix's gain alone.
    alDistanceModel(AL_NONE);
    alGenFilters(1, &lowPass);
    alFilteri(lowPass, AL_FILTER_TYPE, AL_FILTER_LOWPASS);
    return true;
}

/// Returns the frame after the last one read.
int Fill(ALuint buffer, const AudioClip& clip, int first, int count) {
    const std::vector<int16_t> samples = clip.ReadFrames(first, count);
    alBufferData(buffer, clip.channels == 2 ? AL_FORMAT_STEREO16 : AL_FORMAT_MONO16, samples.data(),
                 std::span(samples).size_bytes(), kSampleRate);
    // Samples count each channel, so 200 of them in stereo are 100 frames.
    return first + samples.size() / clip.channels;
}

ALuint KeptBuffer(const AssetRef<AudioClip>& clip) {
    ALuint& buffer = keptClips[clip];
    // A new map entry starts at 0, which OpenAL does not use for a real buffer, so 0 means not
    // loaded yet.
    if (!buffer) {
        alGenBuffers(1, &buffer);
        Fill(buffer, *clip, 0, clip->frames);
    }
    return buffer;
}

void Record(float seconds) {
    framesOwed += static_cast<double>(seconds) * kSampleRate;
    const int frames = static_cast<int>(framesOwed);
    framesOwed -= frames;
    recorded.resize(recorded.size() + 2 * frames);
    // With no whole frame due, the index would lie one past the end, hence the test.
    if (frames > 0) alcRenderSamplesSOFT(device, &recorded[recorded.size() - 2 * frames], frames);
}

}  // namespace

/// One OpenAL source, from its start until it has fallen silent.
struct Speakers::Source {
    Source(AssetRef<AudioClip> played, int firstFrame, const ChannelMix& mix) : clip_(std::move(played)) {
        alGenSources(1, &name_);
        // Positions are relative to the listener, so pan works without moving a listener about.
        alSourcei(name_, AL_SOURCE_RELATIVE, AL_TRUE);
        alSourcei(name_, AL_DIRECT_CHANNELS_SOFT, AL_TRUE);
        clip_->Seconds() > kLongestKeptClip ? QueueStream(firstFrame) : AttachWhole(firstFrame);
        Set(mix);
        alSourcePlay(name_);
    }
    // A copy would delete the same OpenAL names twice.
    Source(const Source&) = delete;

    ~Source() {
        // The source goes first, because OpenAL refuses to delete a buffer that is still queued on
        // one.
        alDeleteSources(1, &name_);
        alDeleteBuffers(stream_.size(), stream_.data());
    }

    void Set(const ChannelMix& mix) {
        alSourcef(name_, AL_GAIN, gain_ = mix.gain);
        alSourcef(name_, AL_PITCH, mix.pitch);
        // Pan 0 is straight ahead and pan 1 lies 45 degrees to the right.
        alSource3f(name_, AL_POSITION, mix.pan, 0, -1);
        alFilterf(lowPass, AL_LOWPASS_GAINHF, mix.treble);
        // OpenAL copies a filter's values when it is attached, so one filter serves all sources
        // but must be attached again after each change.
        alSourcei(name_, AL_DIRECT_FILTER, lowPass);
    }

    void Drop() {
        dropped_ = true;
        // A loop would not end by itself, so it is muted and left to ramp down; a one-shot plays
        // out at its last gain.
        if (clip_->loops) alSourcef(name_, AL_GAIN, gain_ = 0);
    }

    void Update(float seconds) {
        if (!stream_.empty()) Refill();
        if (dropped_ && gain_ == 0) dyingFor_ += seconds;
    }

    // Either it has been mute long enough for the ramp or it has reached its own end.
    bool IsOver() const { return dropped_ && (dyingFor_ > kDyingSeconds || Get(AL_SOURCE_STATE) != AL_PLAYING); }

private:
    ALint Get(ALenum property) const {
        ALint value = 0;
        alGetSourcei(name_, property, &value);
        return value;
    }

    void AttachWhole(int firstFrame) {
        alSourcei(name_, AL_BUFFER, KeptBuffer(clip_));
        alSourcei(name_, AL_LOOPING, clip_->loops);
        alSourcei(name_, AL_SAMPLE_OFFSET, firstFrame);
    }

    void QueueStream(int firstFrame) {
        nextFrame_ = firstFrame;
        stream_.resize(kStreamBuffers);
        alGenBuffers(stream_.size(), stream_.data());
        for (ALuint buffer : stream_) QueueNext(buffer);
    }

    void QueueNext(ALuint buffer) {
        // A loop that has reached frame 1000 of 1000 goes on at 0. Its last buffer before that is
        // merely shorter.
        if (clip_->loops) nextFrame_ %= clip_->frames;
        // At the end of a one-shot the buffer stays out of the queue, which lets the source run
        // empty and stop.
        if (nextFrame_ == clip_->frames) return;
        nextFrame_ = Fill(buffer, *clip_, nextFrame_, kStreamBufferFrames);
        alSourceQueueBuffers(name_, 1, &buffer);
    }

    void Refill() {
        // OpenAL stops a source whose queue has emptied, and new buffers alone do not restart it.
        // After a one-shot's end nothing is queued, so it stays stopped.
        const bool ranDry = Get(AL_SOURCE_STATE) != AL_PLAYING;
        for (int spent = Get(AL_BUFFERS_PROCESSED); spent > 0; --spent) {
            ALuint buffer = 0;
            alSourceUnqueueBuffers(name_, 1, &buffer);
            QueueNext(buffer);
        }
        if (ranDry && Get(AL_BUFFERS_QUEUED) > 0) alSourcePlay(name_);
    }

    AssetRef<AudioClip> clip_;
    ALuint name_ = 0;
    std::vector<ALuint> stream_;  ///< Empty for a clip that is kept whole.
    int nextFrame_ = 0;
    float gain_ = 1;
    float dyingFor_ = 0;
    bool dropped_ = false;
};

namespace {

// A list, because channels hold references to its elements and these must survive the removal of
// others.
[[clang::no_destroy]] std::list<Speakers::Source> sources;

}  // namespace

std::unique_ptr<Speakers::Channel> Speakers::Channel::Start(const AssetRef<AudioClip>& clip, float seconds,
                                                            const ChannelMix& mix) {
    if (!device || sources.size() >= kMaxSources) return nullptr;
    // A start beyond the end is held to the last frame, so the offset stays valid.
    const int firstFrame = std::min(static_cast<int>(seconds * kSampleRate), clip->frames - 1);
    return std::make_unique<Channel>(sources.emplace_back(clip, firstFrame, mix));
}

Speakers::Channel::~Channel() { source_.Drop(); }

void Speakers::Channel::Set(const ChannelMix& mix) { source_.Set(mix); }

bool Speakers::OpenSoundCard() {
    const HushedErrors hushed;
    return MakeContext(alcOpenDevice(nullptr), {});
}

void Speakers::OpenRecorder() {
    const HushedErrors hushed;
    recording = MakeContext(alcLoopbackOpenDeviceSOFT(nullptr),
                            {ALC_FORMAT_CHANNELS_SOFT, ALC_STEREO_SOFT, ALC_FORMAT_TYPE_SOFT, ALC_FLOAT_SOFT});
    if (!recording) throw std::runtime_error("OpenAL cannot mix into memory");
}

bool Speakers::IsOpen() { return device; }

void Speakers::Close() {
    if (!device) return;
    // The order matters: sources release their buffers, buffers and filter need the context, and
    // the context needs its device.
    sources.clear();
    for (const auto& [clip, buffer] : std::exchange(keptClips, {})) alDeleteBuffers(1, &buffer);
    alDeleteFilters(1, &lowPass);
    alcMakeContextCurrent(nullptr);
    alcDestroyContext(context);
    alcCloseDevice(std::exchange(device, nullptr));
    recording = false;
}

void Speakers::Update(float seconds) {
    // Rendering comes first, so that the refill below replaces what it has just used up.
    if (recording) Record(seconds);
    for (Source& source : sources) source.Update(seconds);
    // Follows the updates, so a dropped stream that ran dry has been restarted and is not mistaken
    // for a finished one.
    sources.remove_if([](const Source& source) { return source.IsOver(); });
}

void Speakers::SetPaused(bool paused) {
    // The recorder renders only when asked, so it needs no pausing.
    if (device && !recording) paused ? alcDevicePauseSOFT(device) : alcDeviceResumeSOFT(device);
}

std::vector<float> Speakers::TakeRecording() { return std::exchange(recorded, {}); }
