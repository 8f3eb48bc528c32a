#pragma once

#include <cstdint>
#include <string>

class Data;
class SceneObject;

namespace Nolbrook::GeneralAnalytics {

/// KIND(member, bit). Masks are stored, so a kind keeps its bit; 27 is retired.
// clang-format off
#define ANALYTIC_EVENT_KINDS(KIND) \
    KIND(ScreenVisit, 0) KIND(CutsceneStart, 1) KIND(CutsceneSkip, 2) KIND(SessionSuspended, 3) \
    KIND(GameStart, 4) KIND(GameOver, 5) KIND(LevelStart, 6) KIND(LevelComplete, 7) KIND(LevelFail, 8) \
    KIND(LevelQuit, 9) KIND(LevelSkip, 10) KIND(LevelUp, 11) \
    KIND(FirstInteraction, 12) KIND(TutorialStart, 13) KIND(TutorialSkip, 14) KIND(TutorialComplete, 15) \
    KIND(TutorialStep, 16) \
    KIND(PushNotificationEnable, 17) KIND(PushNotificationClick, 18) KIND(ChatMessageSent, 19) \
    KIND(AchievementUnlocked, 20) KIND(AchievementStep, 21) KIND(UserSignup, 22) KIND(SocialShare, 23) \
    KIND(SocialShareAccept, 24) \
    KIND(StoreOpened, 25) KIND(StoreItemClick, 26) KIND(ItemAcquired, 28) KIND(ItemSpent, 29) KIND(AdOffer, 30) \
    KIND(AdStart, 31) KIND(AdComplete, 32) KIND(AdSkip, 33) KIND(PostAdAction, 34) \
    KIND(CustomEvents, 35)

/// The kind of an event, or a mask of kinds.
enum class AnalyticEventTypes : int64_t {
#define KIND(member, bit) member = int64_t{1} << bit,
    ANALYTIC_EVENT_KINDS(KIND)
#undef KIND
    ApplicationEvents = 15,
    ProgressionEvents = 4080,
    OnboardingEvents = 126976,
    EngagementEvents = 33423360,
    MonetizationEvents = 34326183936,
    AllEvents = 68719476735,
};
// clang-format on

constexpr AnalyticEventTypes operator|(AnalyticEventTypes a, AnalyticEventTypes b) {
    return AnalyticEventTypes{static_cast<int64_t>(a) | static_cast<int64_t>(b)};
}

namespace AnalyticEventTypesUtil {

/// Whether they share any kind.
constexpr bool Contains(AnalyticEventTypes value, AnalyticEventTypes flags) {
    return static_cast<int64_t>(value) & static_cast<int64_t>(flags);
}
constexpr bool ContainsAll(AnalyticEventTypes value, AnalyticEventTypes flags) { return (value | flags) == value; }
constexpr AnalyticEventTypes Remove(AnalyticEventTypes value, AnalyticEventTypes flags) {
    return AnalyticEventTypes{static_cast<int64_t>(value) & ~static_cast<int64_t>(flags)};
}

/// The member's name, or the number of any other mask. EnumName stops at 31 bits.
std::string Name(AnalyticEventTypes kinds);

}  // namespace AnalyticEventTypesUtil

/// In data, a member's name or a list of them.
void Read(const Data& data, AnalyticEventTypes& mask, SceneObject*);

}  // namespace Nolbrook::GeneralAnalytics
