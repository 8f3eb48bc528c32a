#pragma once

#include "engine/scene/Component.h"

class Text;

/// Groups the races into leagues, which are lettered from Z up to A.
class LeagueManager final : public Component {
public:
    std::vector<int> racesPerLeague;  ///< Each above 0. The last holds for all later leagues.

    static void Describe(Fields<LeagueManager>& fields);

    /// All three count from 0. A negative race is in league -1.
    int GetLeagueOfRace(int race, int& indexInLeague) const;
    int GetRacesInLeague(int league) const;
    /// "Z" for league 0, "A" for 25, and then "YZ".
    static std::string LeagueIndexToLetter(int league);
};

/// Shows the letter of the player's league, as of its last activation.
class LeagueText final : public Component {
public:
    Ref<Text> text;  ///< The one on its own object when absent.

    static void Describe(Fields<LeagueText>& fields);

    void OnActivated() override;
};
