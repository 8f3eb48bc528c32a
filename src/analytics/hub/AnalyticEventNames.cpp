/*
 * Turns an event kind into the text a service reports it under. The names are plain strings that
 * start from the defaults in the header and are listed for the field system, while a switch picks
 * the one that belongs to a kind. Kinds outside the switch share the custom name.
 */
#include "analytics/hub/AnalyticEventNames.h"

#include "engine/resources/Fields.h"

namespace Nolbrook::GeneralAnalytics::inline Helpers {

void AnalyticEventNames::Describe(Fields<AnalyticEventNames>& fields) {
    // A new kind needs its string both here and in the switch below.
    FIELDS(screenVisit, cutsceneStart, cutsceneSkip, gameStart, gameOver, levelStart, levelComplete, levelFail,
           levelQuit, levelSkip, levelUp, firstInteraction, tutorialStart, tutorialSkip, tutorialComplete, tutorialStep,
           pushNotificationEnable, pushNotificationClick, chatMessageSent, achievementUnlocked, achievementStep,
           userSignup, socialShare, socialShareAccept, storeOpened, storeItemClick, itemAcquired, itemSpent, adOffer,
           adStart, adComplete, adSkip, postAdAction, custom);
}

// The reference is to a member of this object, so it must not outlive it.
const std::string& AnalyticEventNames::Of(AnalyticEventTypes kind) const {
    // Matches one exact bit, not a mask: `LevelStart | LevelFail` is 64 + 256 = 320, which equals
    // no case.
    switch (kind) {
        using enum AnalyticEventTypes;
    case ScreenVisit: return screenVisit;
    case CutsceneStart: return cutsceneStart;
    case CutsceneSkip: return cutsceneSkip;
    case GameStart: return gameStart;
    case GameOver: return gameOver;
    case LevelStart: return levelStart;
    case LevelComplete: return levelComplete;
    case LevelFail: return levelFail;
    case LevelQuit: return levelQuit;
    case LevelSkip: return levelSkip;
    case LevelUp: return levelUp;
    case FirstInteraction: return firstInteraction;
    case TutorialStart: return tutorialStart;
    case TutorialSkip: return tutorialSkip;
    case TutorialComplete: return tutorialComplete;
    case TutorialStep: return tutorialStep;
    case PushNotificationEnable: return pushNotificationEnable;
    case PushNotificationClick: return pushNotificationClick;
    case ChatMessageSent: return chatMessageSent;
    case AchievementUnlocked: return achievementUnlocked;
    case AchievementStep: return achievementStep;
    case UserSignup: return userSignup;
    case SocialShare: return socialShare;
    case SocialShareAccept: return socialShareAccept;
    case StoreOpened: return storeOpened;
    case StoreItemClick: return storeItemClick;
    case ItemAcquired: return itemAcquired;
    case ItemSpent: return itemSpent;
    case AdOffer: return adOffer;
    case AdStart: return adStart;
    case AdComplete: return adComplete;
    case AdSkip: return adSkip;
    case PostAdAction: return postAdAction;
    // Also takes `SessionSuspended` and `CustomEvents`, which have no case. Since a default
    // exists, a kind left out of the switch is reported as custom without a compiler warning.
    default: return custom;
    }
}

}  // namespace Nolbrook::GeneralAnalytics::inline Helpers
