#pragma once

#include "engine/scene/Component.h"

#include <string>

/// Asks once whether the player enjoys the game, and opens its page in the store.
class RateMe final : public Component {
public:
    enum class InitStates { Uninitialised, Initialising, Ready };
    /// Where the store id comes from on iOS.
    enum class URLType { Manual, AppleSearchAPI };

    bool hasShownPopup = false;
    std::string appID;  ///< The game's id in the store.
    InitStates initState = InitStates::Uninitialised;
    URLType urlType = URLType::Manual;
    std::string appleGameID;
    int requestRateMeAtEndOfRaceID = 4;  ///< The prompt follows the prize for this many wins.

    static void Describe(Fields<RateMe>& fields);

    void InitRateMe();
    /// False, with nothing shown, until it is Ready.
    bool ShowRateMe();
    void OpenAppStore() const;
    void Save() const;
    static bool CompareVersionNum(float) { return false; }

private:
    /// Tries until it succeeds.
    Routine LookUpStoreId();
};

namespace iOSReviewRequest {
/// The system's own review sheet. This platform has none.
inline void Request() {}
}  // namespace iOSReviewRequest
