/*
 * Turns a race number into a league and a position within it, and a league into letters, which
 * LeagueText shows on activation.
 */
#include "progression/league/LeagueManager.h"

#include "engine/canvas/Text.h"
#include "engine/resources/Fields.h"
#include "foundation/ManagersMaster.h"
#include "race/GameManager.h"

REGISTER_TYPE(LeagueManager);
REGISTER_TYPE(LeagueText);

void LeagueManager::Describe(Fields<LeagueManager>& fields) { FIELDS(racesPerLeague); }

int LeagueManager::GetLeagueOfRace(int race, int& indexInLeague) const {
    int league = -1;
    // Takes off one league's races at a time until the number falls below 0. With leagues of 3 and
    // 5, race 4 leaves 1 after the first, so it is league 1, index 1. A league of 0 races at the
    // end of the list could loop forever.
    for (indexInLeague = 0; race >= 0; race -= GetRacesInLeague(++league)) indexInLeague = race;
    return league;
}

int LeagueManager::GetRacesInLeague(int league) const {
    return racesPerLeague.at(std::clamp<int>(league, 0, racesPerLeague.size() - 1));
}

std::string LeagueManager::LeagueIndexToLetter(int league) {
    constexpr int kLetters = 26;
    // The last letter counts down from Z, and the quotient supplies those before it: league 27
    // gives "Y" for 1, then "Y", so "YY".
    const char last = 'Z' - league % kLetters;
    return (league >= kLetters ? LeagueIndexToLetter(league / kLetters) : "") + last;
}

void LeagueText::Describe(Fields<LeagueText>& fields) { FIELDS(text); }

void LeagueText::OnActivated() {
    if (!text) text = Owner().Get<Text>();
    int indexInLeague = 0;
    const int league = ManagersMaster::LeagueManager()->GetLeagueOfRace(GameManager::raceNumber, indexInLeague);
    text->text = LeagueManager::LeagueIndexToLetter(league);
}
