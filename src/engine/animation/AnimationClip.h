#pragma once

#include "engine/animation/Channel.h"
#include "engine/animation/Ease.h"
#include "engine/resources/Resources.h"

/// Keys and events along a stretch of time. docs/animation.md shows how one is written.
class AnimationClip final : public Asset {
public:
    struct Key {
        float time;
        Vec4 value;
        Ease ease;      ///< On the way to this key.
        Vec4 slope{0};  ///< For smooth stretches on either side.
    };

    struct Track {
        Channel channel;
        bool relative = false;
        std::vector<Key> keys;

        Vec4 Sample(float time) const;
    };

    /// Calls a described method of the components on the animator's object, or on the descendant that `on` names.
    struct Event {
        float time;
        Data method, on, argument;
    };

    float length = 0;  ///< Seconds.
    bool loop = false;
    std::vector<Track> tracks;
    std::vector<Event> events;  ///< In order of time.

    void ReadData(const Data& data) override;
};
