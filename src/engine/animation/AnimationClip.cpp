/*
 * Turns animation data into tracks of timed keys and a list of events, and samples a track at any
 * time. ReadData reads tracks and events first, because their latest time sets the least length;
 * only then can it close looping tracks at that length and fit the slopes. Sample relies on each
 * track having a key and on strictly rising times, which the readers insist on.
 */
#include "engine/animation/AnimationClip.h"

#include "core/Strings.h"
#include "engine/resources/Fields.h"

REGISTER_TYPE(AnimationClip);

namespace {

using Key = AnimationClip::Key;
using Track = AnimationClip::Track;

template <class T> T Optional(const Data& map, std::string_view key, T fallback) {
    const Data* entry = map.Find(key);
    return entry ? ReadAs<T>(*entry) : fallback;
}

float TimeOf(const Data& entry, float previous) {
    // The negated comparison also refuses NaN. Callers pass -1 for the first entry, so 0 is
    // accepted, while -0.5 gets past the order test and is refused by the sign test.
    const auto time = ParseNumber<float>(entry.Key());
    if (!time || !(*time > previous) || *time < 0) entry.Fail("expected a time in seconds, later than the one before");
    return *time;
}

Track ReadTrack(const Data& data, Ease ease) {
    std::string_view name = data.Key();
    const bool relative = name.ends_with('+');
    // The flag counts as one character or none, so only a trailing + is cut off.
    name.remove_suffix(relative);
    Track track{Channel::Named(name, data), relative};
    const Field& field = *track.channel.field;

    // A bare value in place of a map becomes a single key, which Sample returns for every time.
    if (!data.IsMap()) {
        track.keys = {{0, field.readKey(data), ease}};
        return track;
    }
    ease = field.blends ? Optional(data, "ease", ease) : Ease::Step;
    for (const Data& entry : data.Entries()) {
        if (entry.Key() == "ease") continue;
        if (entry.IsMap()) entry.AllowOnly({"to", "ease"});
        track.keys.push_back({TimeOf(entry, track.keys.empty() ? -1 : track.keys.back().time),
                              field.readKey(entry.IsMap() ? entry["to"] : entry),
                              entry.IsMap() ? ReadAs<Ease>(entry["ease"]) : ease});
    }
    if (track.keys.empty()) data.Fail("a track needs a key");
    return track;
}

/// The harmonic mean of the slopes on both sides, and flat at a peak: the curve then never overshoots a key.
Vec4 GentleSlope(const Key& before, const Key& arrive, const Key& leave, const Key& after) {
    // Slopes of 1 and 3 give 2 * 3 / 4 = 1.5, nearer the gentler one. Requiring a positive product
    // also keeps the divisor from being zero.
    const Vec4 in = (arrive.value - before.value) / (arrive.time - before.time);
    const Vec4 out = (after.value - leave.value) / (after.time - leave.time);
    Vec4 slope(0);
    for (int i = 0; i < 4; ++i)
        if (in[i] * out[i] > 0) slope[i] = 2 * in[i] * out[i] / (in[i] + out[i]);
    return slope;
}

void FitSlopes(std::vector<Key>& keys, bool loop) {
    if (keys.size() < 2) return;
    for (size_t i = 1; i + 1 < keys.size(); ++i)
        keys[i].slope = GentleSlope(keys[i - 1], keys[i], keys[i], keys[i + 1]);
    // The end and the start of a loop are the same moment, so both get one slope, taken from the
    // last stretch and the first. Without a loop the outer keys stay flat.
    if (loop) keys.front().slope = keys.back().slope = GentleSlope(keys.end()[-2], keys.back(), keys.front(), keys[1]);
}

AnimationClip::Event ReadEvent(const Data& data, float time) {
    if (!data.IsMap()) return {time, data};
    data.AllowOnly({"call", "on", "with"});
    return {time, data["call"], Optional(data, "on", Data()), Optional(data, "with", Data())};
}

}  // namespace

Vec4 Track::Sample(float time) const {
    // Finds the first key later than the time, so a time exactly on a key starts the stretch after
    // it.
    const auto next = std::ranges::upper_bound(keys, time, {}, &Key::time);
    if (next == keys.begin()) return keys.front().value;
    if (next == keys.end()) return keys.back().value;

    const Key &from = next[-1], &to = *next;
    const float span = to.time - from.time, t = (time - from.time) / span;
    const Vec4 eased = LerpUnclamped(from.value, to.value, Eased(to.ease, t));
    // Adds the slope terms of a cubic Hermite curve. They are zero at t = 0 and t = 1; with a span
    // of 2, t = 0.5 and slopes 1 and 0 they add 2 * 0.25 * 0.5 = 0.25.
    return to.ease == Ease::Smooth ? eased + span * t * (1 - t) * ((1 - t) * from.slope - t * to.slope) : eased;
}

void AnimationClip::ReadData(const Data& data) {
    data.AllowOnly({"length", "loop", "ease", "tracks", "events"});
    loop = Optional(data, "loop", false);

    const Data trackList = Optional(data, "tracks", Data()), eventList = Optional(data, "events", Data());
    for (const Data& entry : trackList.Entries()) {
        tracks.push_back(ReadTrack(entry, Optional(data, "ease", Ease::Smooth)));
        length = std::max(length, tracks.back().keys.back().time);
    }
    for (const Data& entry : eventList.Entries()) {
        const float time = TimeOf(entry, events.empty() ? -1 : events.back().time);
        // A list lets several calls share one time, which separate entries cannot do.
        for (const Data& call : entry.IsList() ? entry.Items() : std::span(&entry, 1))
            events.push_back(ReadEvent(call, time));
        length = std::max(length, time);
    }
    // A written length may add a pause at the end but not cut anything off: with a last key at 2,
    // a length of 3 holds that pose for a second and 1.5 fails.
    if (Optional(data, "length", length) < length) data["length"].Fail("the clip has keys or events after its end");
    length = Optional(data, "length", length);

    for (Track& track : tracks) {
        // A looping track that stops short finds its own way back to the start.
        if (const Key first = track.keys.front(); loop && track.keys.back().time < length)
            track.keys.push_back({length, first.value, first.ease});
        // Has to follow the closing key, which is one of the neighbours that the slopes are taken
        // from.
        FitSlopes(track.keys, loop);
    }
}
