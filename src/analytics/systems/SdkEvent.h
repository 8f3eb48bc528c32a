/*
 * Maps each hub operation to a design, progression, advert or resource event. The parameter packs
 * let one line serve all the overloads of an operation. Ids are joined in three ways, which differ
 * in what a gap does: Id keeps an empty section, Joined drops absent values, and Sections drops
 * blank ones as well. Swapping one for another changes the ids that the service receives.
 */
#pragma once

#include "analytics/systems/SdkAnalytics.h"

namespace Nolbrook::GeneralAnalytics::inline Systems {

/// One event on its way through SdkAnalytics. Each operation, in all of its forms, has a line here that says what the
/// service is sent for it.
class SdkEvent {
public:
    SdkEvent(const SdkAnalytics& settings, const std::string& name, const EventData& data)
        : settings_(settings), name_(name), data_(data) {}

    /// Its data lacked something, and nothing was sent.
    bool WasRefused() const { return wasRefused_; }

    // The step travels as the event's value, so all steps of an achievement share one id.
    // TutorialStep puts its step into the id instead.
    void AchievementStep(int step, EventText id) { Design(Id({id}), static_cast<float>(step)); }
    void AchievementUnlocked(EventText id) { Design(Id({id})); }
    // The pack holds whether the advert is rewarded, the network and the placement, in the order
    // that Advert takes them. The action given here is only the usual one.
    void AdComplete(auto... advert) { Advert(SdkAdAction::Show, advert...); }
    void AdOffer(auto... advert) { Advert(SdkAdAction::Show, advert...); }
    void AdSkip(auto... advert) { Advert(SdkAdAction::Undefined, advert...); }
    void AdStart(auto... advert) { Advert(SdkAdAction::Show, advert...); }
    void ChatMessageSent() { Design(name_); }
    // The caller's event name is the whole id, and name_ is not part of it. Without a value under
    // customValueKey the event goes out with none.
    void Custom(EventText eventName) { Design(eventName, Number(settings_.customValueKey)); }
    void CustomEvent();
    void CutsceneSkip(EventText name) { Design(Id({name})); }
    void CutsceneStart(EventText name) { Design(Id({name})); }
    void FirstInteraction(EventText actionId) { Design(Sections(name_, actionId)); }
    // With a name_ of "over", index 2, name "boss" and a score of 50, the id is "over:2:boss:50".
    // Without the name it is "over:2:50", since Sections leaves no gap.
    void GameOver(int index, EventText name) { Design(Scored(Sections(Id({index}), name))); }
    void GameOver(EventText name) { Design(Scored(Sections(name_, name))); }
    void GameStart() { Design(Scored(name_)); }
    void ItemAcquired(auto... item) { Item(SdkResourceFlowType::Source, item...); }
    void ItemSpent(auto... item) { Item(SdkResourceFlowType::Sink, item...); }
    // The braces gather the level's arguments into one section each. Starting, completing and
    // failing a level are progression events. Quitting and skipping are design events, which carry
    // the score in the id.
    void LevelComplete(auto... level) { Progression(SdkProgressionStatus::Complete, {level...}); }
    void LevelFail(auto... level) { Progression(SdkProgressionStatus::Fail, {level...}); }
    void LevelQuit(auto... level) { Design(Scored(Id({level...}))); }
    void LevelSkip(auto... level) { Design(Scored(Id({level...}))); }
    void LevelStart(auto... level) { Progression(SdkProgressionStatus::Start, {level...}); }
    void LevelUp(auto... level) { Design(Id({level...})); }
    void PostAdAction(auto... advert) { Advert(SdkAdAction::Show, advert...); }
    void PushNotificationClick(EventText messageId) { Design(Id({messageId})); }
    void PushNotificationEnable() { Design(name_); }
    void ScreenVisit(auto screen) { Design(Id({screen})); }
    // An absent value closes up here, so later sections move forward: name_, nothing and "x" give
    // "name:x", where Id would give "name::x".
    void SocialShare(auto... share) { Design(Joined({name_, share...})); }
    void SocialShareAccept(auto... share) { Design(Joined({name_, share...})); }
    void StoreItemClick(auto... item) { Design(Joined({name_, item...})); }
    void StoreOpened(StoreType store) { Design(Id({store})); }
    void TutorialComplete(EventText id) { Design(Sections(name_, id)); }
    void TutorialSkip(EventText id) { Design(Sections(name_, id)); }
    void TutorialStart(EventText id) { Design(Sections(name_, id)); }
    void TutorialStep(int step, EventText id) { Design(Sections(Id({step}), id)); }
    void UserSignup(auto network) { Design(Id({network})); }

private:
    using Values = std::vector<EventValue>;

    /// The event's name and the sections, with a colon before each, even an absent one.
    std::string Id(const Values& sections) const;
    /// With the score as a last section, if there is one.
    std::string Scored(const std::string& id) const;
    static std::string Joined(const Values& values) { return SdkAnalytics::ConcatenateSections(":", values); }
    static std::string Sections(const EventText& left, const EventText& right) {
        return SdkAnalytics::ConcatenateSections(left, right, ":");
    }

    /// Nothing for a missing key, and 0 for a value that is no number.
    std::optional<float> Number(const std::string& key) const;
    // Gives 0 for a missing score as well, so a caller that must tell the two apart has to look
    // for the key, as Scored does.
    int Score() const { return SdkAnalytics::GetConvertedValue(settings_.scoreKey, data_, 0); }

    static void Design(const EventText& id, std::optional<float> value = {});
    void Progression(SdkProgressionStatus status, const Values& level) const;
    void Advert(SdkAdAction usualAction, bool rewarded, const EventValue& network, const EventText& placementId) const;
    void Resource(SdkResourceFlowType flow, float amount, const EventText& itemType, const EventText& itemId);
    // The two forms differ by the balance, and the number of arguments picks between them. The id
    // arrives before the type but Resource takes the type first. Both are EventText, so a swap
    // would still compile.
    void Item(SdkResourceFlowType flow, AcquisitionType, EventText, float amount, EventText id, float /*balance*/,
              EventText type, EventText, EventText) {
        Resource(flow, amount, type, id);
    }
    void Item(SdkResourceFlowType flow, AcquisitionType, EventText, float amount, EventText id, EventText type,
              EventText, EventText) {
        Resource(flow, amount, type, id);
    }
    void Refuse(std::string_view event, std::string_view lack);

    // These three are references, so the settings, name and data must outlive the event. In Send
    // they do, as the event is a local made after them.
    const SdkAnalytics& settings_;
    const std::string& name_;
    const EventData& data_;
    // Set by Refuse and never cleared, so an event object serves for one operation.
    bool wasRefused_ = false;
};

}  // namespace Nolbrook::GeneralAnalytics::inline Systems
