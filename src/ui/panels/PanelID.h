#pragma once

/// The screens of the game. The names are reported with each visit.
enum class PanelID {
    Popups,
    HUD,
    MainMenu,
    Settings,
    Elimination,
    SOR,  ///< The start of a round.
    Pause,
    Vanity,
    EOR,  ///< The end of a round.
    Store,
    Currency,
    Rewards,
    Progress,
    BeanBG,
    Splash,
    Matchmaking,
    Darkenator,
    Notifications,
    Goals,
    EventSummary,
    EndEventPanel,
};

inline constexpr int kPanelCount = static_cast<int>(PanelID::EndEventPanel) + 1;
