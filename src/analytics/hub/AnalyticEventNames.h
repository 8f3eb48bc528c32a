/*
 * Holds the vocabulary of analytics reports: one set of strings names the events, the other names
 * their parameters. Event names are looked up by kind and can be described to the field system,
 * whereas the parameter keys are plain defaults with no lookup or description. Both are ordinary
 * members, so each instance can carry its own spelling.
 */
#pragma once

#include "analytics/hub/AnalyticEventTypes.h"

// A declaration is enough here, because `Describe` takes its argument by reference; users of the
// header are spared the include.
template <class T> class Fields;

namespace Nolbrook::GeneralAnalytics::inline Helpers {

/// What a service calls each kind of event. Reports are keyed by these, so the odd ones stay as they are.
struct AnalyticEventNames {
    std::string screenVisit = "screen_visit";
    std::string cutsceneStart = "cutscene_start";
    std::string cutsceneSkip = "cutscene_skip";
    std::string gameStart = "game_start";
    std::string gameOver = "game_over";
    std::string levelStart = "level_start";
    // Differs from the member's name: a finished level is reported as `level_end`, so a search for
    // `level_complete` finds nothing under the defaults.
    std::string levelComplete = "level_end";
    std::string levelFail = "level_fail";
    std::string levelQuit = "level_quit";
    std::string levelSkip = "level_skip";
    std::string levelUp = "level_up";
    std::string firstInteraction = "first_interaction";
    std::string tutorialStart = "tutorial_start";
    std::string tutorialSkip = "tutorial_skip";
    std::string tutorialComplete = "tutorial_complete";
    std::string tutorialStep = "tutorial_step";
    std::string pushNotificationEnable = "push_notification_enable";
    std::string pushNotificationClick = "push_notification_click";
    std::string chatMessageSent = "chat_message_sent";
    std::string achievementUnlocked = "achievement_unlocked";
    std::string achievementStep = "achievement_step";
    std::string userSignup = "user_signup";
    std::string socialShare = "social_share";
    std::string socialShareAccept = "social_share_accept";
    std::string storeOpened = "store_opened";
    std::string storeItemClick = "store_item_click";
    // Sent exactly as spelt; another spelling would count as a different event.
    std::string itemAcquired = "item_aquired";
    std::string itemSpent = "item_spent";
    std::string adOffer = "ad_offer";
    std::string adStart = "ad_start";
    std::string adComplete = "ad_complete";
    std::string adSkip = "ad_skip";
    std::string postAdAction = "post_ad_action";
    // Doubles as the fallback in `Of`, so a session suspension looked up there gets this name too.
    std::string custom = "custom";

    static void Describe(Fields<AnalyticEventNames>& fields);

    /// `custom` for a kind with no name of its own.
    const std::string& Of(AnalyticEventTypes kind) const;
};

/// The usual keys for an event's parameters.
struct AnalyticDefaultParameters {
    std::string achievementId = "achievement_id";
    std::string actionId = "action_id";
    std::string amount = "amount";
    // Kept apart from `network` and `social_network`: sign-ups, adverts and shares each have their
    // own key.
    std::string authorizationNetwork = "authorization_network";
    std::string balance = "balance";
    std::string currencyType = "currency_type";
    std::string index = "index";
    std::string itemId = "item_id";
    std::string itemName = "item_name";
    std::string itemType = "item_type";
    std::string level = "level";
    std::string messageId = "message_id";
    // Alone among these keys in starting with an underscore.
    std::string name = "_name";
    std::string network = "network";
    std::string placementId = "placement_id";
    std::string price = "price";
    std::string recipientId = "recipient_id";
    std::string rewarded = "rewarded";
    std::string screenName = "screen_name";
    std::string senderId = "sender_id";
    std::string shareType = "share_type";
    std::string socialNetwork = "social_network";
    // Separate from `index`, as steps of tutorials and achievements are numbered apart from
    // levels.
    std::string stepIndex = "step_index";
    std::string storeType = "store_type";
    std::string transactionContext = "transaction_context";
    std::string transactionId = "transaction_id";
    std::string tutorialId = "tutorial_id";
};

}  // namespace Nolbrook::GeneralAnalytics::inline Helpers
