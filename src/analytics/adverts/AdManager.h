#pragma once

#include "engine/scene/Component.h"

#include <string>

class AdManager final : public Component {  // TODO
public:
    /// While an advert is on screen.
    static inline bool AdActive = false;

    static bool IsRewardedAdAvailable() { return false; }
    static bool ShowRewardedAd(const std::string& /*placement*/, std::function<void()> /*onSuccess*/,
                               const std::string& /*analyticsName*/) {
        return false;
    }
};
