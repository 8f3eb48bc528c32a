// Records what a player would hear, so that the mix of a whole session can be listened to and measured.
#include "Command.h"
#include "engine/audio/Audio.h"
#include "engine/audio/WavHeader.h"

#include <fstream>
#include <nlohmann/json.hpp>

namespace {

/// A WAV file that grows a frame at a time. Its header is made good on closing.
class Recording {
public:
    explicit Recording(const std::string& path) : file_(path, std::ios::binary), path_(path) {
        if (!file_) Fail("'{}' cannot be written", path);
        file_.write(reinterpret_cast<const char*>(&header_), sizeof header_);
    }
    Recording(const Recording&) = delete;

    ~Recording() {
        header_ = WavHeader::For(2, samples_ * sizeof(int16_t), false);
        file_.seekp(0);
        file_.write(reinterpret_cast<const char*>(&header_), sizeof header_);
        const double seconds = static_cast<double>(samples_) / 2 / kSampleRate;
        Playtest::Print(
            {{"listened", path_}, {"seconds", Rounded(seconds)}, {"peak", Rounded(peak_)}, {"clipped", clipped_}});
    }

    void Add(std::span<const float> mix) {
        std::vector<int16_t> stored(mix.size());
        for (size_t i = 0; i < mix.size(); ++i) {
            peak_ = std::max(peak_, std::abs(mix[i]));
            if (std::abs(mix[i]) > 1) ++clipped_;
            stored[i] = static_cast<int16_t>(std::lround(std::clamp(mix[i], -1.0f, 1.0f) * 32767));
        }
        file_.write(reinterpret_cast<const char*>(stored.data()), std::span(stored).size_bytes());
        samples_ += stored.size();
    }

private:
    std::ofstream file_;
    std::string path_;
    WavHeader header_ = WavHeader::For(2, 0, false);
    size_t samples_ = 0;
    float peak_ = 0;
    long clipped_ = 0;  ///< Samples beyond full scale, which a sound card would flatten.
};

std::optional<Recording> recording;
Subscription listening;

const Command listenCommand("listen", [](Playtest& playtest, Arguments& arguments) {
    const std::string_view path = arguments.Word();
    listening.reset();
    recording.reset();
    if (path == "off") return;

    static bool mixing = false;
    if (!std::exchange(mixing, true)) Audio::StartRecording();
    Audio::TakeRecording();
    recording.emplace(std::string(path));
    listening = playtest.afterFrame.Subscribe([] { recording->Add(Audio::TakeRecording()); });
});

}  // namespace
