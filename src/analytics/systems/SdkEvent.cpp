/*
 * Does the work behind the one-line operations of SdkEvent: it builds ids, reads optional facts
 * from the event data under the keys in the settings, and calls the service. Only Resource and
 * CustomEvent can refuse an event, and they do so instead of sending it.
 */
#include "analytics/systems/SdkEvent.h"

#include "core/Log.h"
#include "core/Strings.h"

namespace Nolbrook::GeneralAnalytics::inline Systems {

std::string SdkEvent::Id(const Values& sections) const {
    std::string id = name_;
    for (const EventValue& section : sections) id += ':' + section.ToText().value_or("");
    return id;
}

// The key's presence decides, not its value: a score of 50 turns "a" into "a:50", and a score that
// is no number gives "a:0".
std::string SdkEvent::Scored(const std::string& id) const {
    return FindValue(data_, settings_.scoreKey) ? Sections(id, std::to_string(Score())) : id;
}

std::optional<float> SdkEvent::Number(const std::string& key) const {
    if (!FindValue(data_, key)) return std::nullopt;
    return SdkAnalytics::GetConvertedValue(key, data_, 0.0f);
}

void SdkEvent::Design(const EventText& id, std::optional<float> value) {
    SdkAnalyticsService::current->DesignEvent(id, value);
}

// Absent sections are passed on as absent, not as empty texts as in Id. The score goes along even
// when the data has none, and is then 0.
void SdkEvent::Progression(SdkProgressionStatus status, const Values& level) const {
    std::vector<EventText> sections;
    for (const EventValue& section : level) sections.push_back(section.ToText());
    SdkAnalyticsService::current->ProgressionEvent(status, sections, Score());
}

// The action and type in the event data win over the usual ones, which serve when the key is
// missing or its value names no member.
void SdkEvent::Advert(SdkAdAction usualAction, bool rewarded, const EventValue& network,
                      const EventText& placementId) const {
    const SdkAdType usualType = rewarded ? SdkAdType::RewardedVideo : SdkAdType::Undefined;
    SdkAnalyticsService::current->AdEvent(SdkAnalytics::GetEnum(settings_.adActionKey, data_, usualAction),
                                          SdkAnalytics::GetEnum(settings_.adTypeKey, data_, usualType),
                                          network.ToText(), placementId);
}

// A blank currency is refused, but one that passes is sent untrimmed. Only the event data is
// checked here, not the service's own settings that the message mentions.
void SdkEvent::Resource(SdkResourceFlowType flow, float amount, const EventText& itemType, const EventText& itemId) {
    const std::string currency =
        SdkAnalytics::GetConvertedValue(settings_.currencyKey, data_, EventText()).value_or("");
    if (!Trim(currency).empty())
        return SdkAnalyticsService::current->ResourceEvent(flow, currency, amount, itemType, itemId);
    Refuse(flow == SdkResourceFlowType::Source ? "ItemAcquired" : "ItemSpent",
           fmt::format("the currency defined in the event data under the key \"{}\", and in the service's own settings",
                       settings_.currencyKey));
}

// The name must be held as a text: a number under the key is refused, not converted.
void SdkEvent::CustomEvent() {
    if (data_.empty()) return Refuse("A custom event", "event data to send");
    const EventValue* name = FindValue(data_, settings_.customEventKey);
    if (name && std::holds_alternative<std::string>(name->held)) return Custom(name->ToText());
    Refuse("The custom event", fmt::format("a text in the event data under the key '{}'", settings_.customEventKey));
}

void SdkEvent::Refuse(std::string_view event, std::string_view lack) {
    Log::Warning("{} cannot be logged through the service without {}", event, lack);
    wasRefused_ = true;
}

}  // namespace Nolbrook::GeneralAnalytics::inline Systems
