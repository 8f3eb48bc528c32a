/*
 * A single table of operations drives the whole event interface. Code that needs it passes in a
 * macro, which is expanded once per row to make a declaration, a definition or an override, so the
 * hub and its back ends keep identical overloads. Families of similar events come from the form
 * macros, which feed several rows to the same macro. The bracketed parameter and argument lists of
 * a row must agree in order, because the hub forwards by the second what it received by the first.
 */
#pragma once

// Every event that can be raised, listed once for the hub and all of its back ends.

#include "analytics/hub/AnalyticEventTypes.h"
#include "platform/services/AnalyticsServices.h"

namespace Nolbrook::GeneralAnalytics {

// Being a scoped enum, it does not turn into a number by itself, which keeps the overload taking
// it distinct.
enum class AdvertisingNetwork { None, House, Mediated, Direct };
// The type's name appears in the text for unsupported operations, and `kOddSpellings` matches on
// it, so a rename has to be made there too.
enum class ShareType { None, TextOnly, Image, Video, Invite, Achievement };
enum class StoreType { Soft, Premium };
// Has the same members as `StoreType` but is a separate type, so neither can be passed for the
// other.
enum class AcquisitionType { Soft, Premium };
enum class AuthorizationNetwork { None, Internal, Platform, Email, Phone, Social };

// clang-format off
enum class ScreenName {
    // Values follow position: `Home` is 3, and a member inserted before it would shift it. Screens
    // outside this list can use the text form of `ScreenVisit`.
    None, Splash, Loading, Home, Options, Wardrobe, Shop, Goals, Rewards, Lobby, Race, Paused, Results, Standings,
    Training, Event, About,
};
enum class SocialNetwork {
    None, Email, TextMessage, Chat, Forum, Blog, Microblog, Photos, Videos, Streams, Friends, Nearby, Other,
};

/// OPERATION(name, kind, (parameters), (arguments)). Every operation also takes the event's data, last and optional.
#define ANALYTIC_OPERATIONS(OPERATION) \
    OPERATION(AchievementStep, AchievementStep, (int stepIndex, EventText achievementId), (stepIndex, achievementId)) \
    OPERATION(AchievementUnlocked, AchievementUnlocked, (EventText achievementId), (achievementId)) \
    ANALYTIC_AD_FORMS(OPERATION, AdComplete) \
    ANALYTIC_AD_FORMS(OPERATION, AdOffer) \
    ANALYTIC_AD_FORMS(OPERATION, AdSkip) \
    ANALYTIC_AD_FORMS(OPERATION, AdStart) \
    OPERATION(ChatMessageSent, ChatMessageSent, (), ()) \
    OPERATION(Custom, CustomEvents, (EventText eventName), (eventName)) \
    OPERATION(CustomEvent, CustomEvents, (), ()) \
    OPERATION(CutsceneSkip, CutsceneSkip, (EventText name), (name)) \
    OPERATION(CutsceneStart, CutsceneStart, (EventText name), (name)) \
    OPERATION(FirstInteraction, FirstInteraction, (EventText actionId), (actionId)) \
    OPERATION(GameOver, GameOver, (int index, EventText name), (index, name)) \
    OPERATION(GameOver, GameOver, (EventText name), (name)) \
    OPERATION(GameStart, GameStart, (), ()) \
    ANALYTIC_ITEM_FORMS(OPERATION, ItemAcquired) \
    ANALYTIC_ITEM_FORMS(OPERATION, ItemSpent) \
    ANALYTIC_LEVEL_FORMS(OPERATION, LevelComplete) \
    ANALYTIC_LEVEL_FORMS(OPERATION, LevelFail) \
    ANALYTIC_LEVEL_FORMS(OPERATION, LevelQuit) \
    ANALYTIC_LEVEL_FORMS(OPERATION, LevelSkip) \
    ANALYTIC_LEVEL_FORMS(OPERATION, LevelStart) \
    ANALYTIC_LEVEL_FORMS(OPERATION, LevelUp) \
    ANALYTIC_AD_FORMS(OPERATION, PostAdAction) \
    OPERATION(PushNotificationClick, PushNotificationClick, (EventText messageId), (messageId)) \
    OPERATION(PushNotificationEnable, PushNotificationEnable, (), ()) \
    OPERATION(ScreenVisit, ScreenVisit, (EventText screenName), (screenName)) \
    OPERATION(ScreenVisit, ScreenVisit, (ScreenName screenName), (screenName)) \
    ANALYTIC_SHARE_FORMS(OPERATION, SocialShare) \
    ANALYTIC_SHARE_FORMS(OPERATION, SocialShareAccept) \
    OPERATION(StoreItemClick, StoreItemClick, (StoreType storeType, EventText itemId, EventText itemName), \
              (storeType, itemId, itemName)) \
    OPERATION(StoreOpened, StoreOpened, (StoreType storeType), (storeType)) \
    OPERATION(TutorialComplete, TutorialComplete, (EventText tutorialId), (tutorialId)) \
    OPERATION(TutorialSkip, TutorialSkip, (EventText tutorialId), (tutorialId)) \
    OPERATION(TutorialStart, TutorialStart, (EventText tutorialId), (tutorialId)) \
    OPERATION(TutorialStep, TutorialStep, (int stepIndex, EventText tutorialId), (stepIndex, tutorialId)) \
    OPERATION(UserSignup, UserSignup, (AuthorizationNetwork authorizationNetwork), (authorizationNetwork)) \
    OPERATION(UserSignup, UserSignup, (EventText authorizationNetwork), (authorizationNetwork))

// Two rows that differ in the type of `network`, an enum or free text. Used for five kinds, it
// makes ten operations. These form macros may stand below the table that names them, since a macro
// is looked up when the table is expanded, not when it is defined.
#define ANALYTIC_AD_FORMS(OPERATION, Name) \
    OPERATION(Name, Name, (bool rewarded, AdvertisingNetwork network, EventText placementId), \
              (rewarded, network, placementId)) \
    OPERATION(Name, Name, (bool rewarded, EventText network, EventText placementId), (rewarded, network, placementId))

// The longer form adds `balance` after `itemId`. The first four parameters are the same, so the
// fifth argument tells the overloads apart: a number there is a balance, a text is the item type.
#define ANALYTIC_ITEM_FORMS(OPERATION, Name) \
    OPERATION(Name, Name, \
              (AcquisitionType currencyType, EventText transactionContext, float amount, EventText itemId, \
               float balance, EventText itemType, EventText level, EventText transactionId), \
              (currencyType, transactionContext, amount, itemId, balance, itemType, level, transactionId)) \
    OPERATION(Name, Name, \
              (AcquisitionType currencyType, EventText transactionContext, float amount, EventText itemId, \
               EventText itemType, EventText level, EventText transactionId), \
              (currencyType, transactionContext, amount, itemId, itemType, level, transactionId))

// The combined form takes the name before the index, the reverse of `GameOver`. `Name` is the
// macro's parameter and is replaced; lower-case `name` is left as the function's parameter.
#define ANALYTIC_LEVEL_FORMS(OPERATION, Name) \
    OPERATION(Name, Name, (EventText name), (name)) \
    OPERATION(Name, Name, (int index), (index)) \
    OPERATION(Name, Name, (EventText name, int index), (name, index))

// Share type and network may each be an enum or text, and the four combinations are written out,
// giving eight operations over the two share events.
#define ANALYTIC_SHARE_FORMS(OPERATION, Name) \
    ANALYTIC_SHARE_FORM(OPERATION, Name, EventText, EventText) \
    ANALYTIC_SHARE_FORM(OPERATION, Name, ShareType, SocialNetwork) \
    ANALYTIC_SHARE_FORM(OPERATION, Name, ShareType, EventText) \
    ANALYTIC_SHARE_FORM(OPERATION, Name, EventText, SocialNetwork)
#define ANALYTIC_SHARE_FORM(OPERATION, Name, Type, Network) \
    OPERATION(Name, Name, (Type shareType, Network socialNetwork, EventText senderId, EventText recipientId), \
              (shareType, socialNetwork, senderId, recipientId))

// To stand before a row's parameters or arguments.
#define AND_DATA_PARAMETER(...) __VA_ARGS__ __VA_OPT__(,) const EventData& eventData
// Placed before `(name)` it becomes a call of this macro and gives `name, eventData`. For an empty
// `()` the `__VA_OPT__` drops the comma, leaving `eventData` alone.
#define AND_DATA(...) __VA_ARGS__ __VA_OPT__(,) eventData
// Strips a row's brackets without adding the event data.
#define UNBRACKETED(...) __VA_ARGS__

/// An OPERATION for a back end that implements them all.
#define OVERRIDE_ANALYTIC_OPERATION(Name, Kind, Parameters, Arguments) \
    AnalyticsResult Name(AND_DATA_PARAMETER Parameters = {}) override;
// clang-format on

}  // namespace Nolbrook::GeneralAnalytics
