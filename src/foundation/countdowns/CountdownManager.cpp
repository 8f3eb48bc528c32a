#include "foundation/countdowns/CountdownManager.h"

#include "engine/resources/Fields.h"
#include "foundation/Consts.h"
#include "foundation/ManagersMaster.h"
#include "foundation/migrations/LegacyDate.h"
#include "foundation/prefs/PrefsValueHandler.h"
#include "foundation/prefs/StoredRecord.h"

REGISTER_TYPE(CountdownManager);

void CountdownManager::CountdownManagementData::Describe(Fields<CountdownManagementData>& fields) {
    FIELDS(id, duration, autoComplete, alwaysActive);
}

void CountdownManager::Describe(Fields<CountdownManager>& fields) { FIELDS(selfManagedTimers); }

void CountdownManager::Tick() {
    for (auto& [id, countdown] : countdowns) {
        if (countdown.complete || !HasRunOut(countdown)) continue;
        countdown.complete = true;
        onCountdownComplete(id);
        Save();
    }
    for (const CountdownManagementData& timer : selfManagedTimers) {
        const std::string id = EnumName(timer.id);
        const auto found = countdowns.find(id);
        if (timer.autoComplete && found != countdowns.end() && HasRunOut(found->second))
            ClearCountdown(id);
        else if (timer.alwaysActive && found == countdowns.end())
            StartCountdown(id, timer.duration, true);
    }
}

void CountdownManager::Load() {
    countdowns.clear();
    const StoredRecord record(Consts::prefCountdownSaveData);
    for (const auto& [id, stored] : record.Root().items()) {
        CountdownSaveData countdown;
        if (!record.Read(stored, "startTime", countdown.startTime)) continue;
        if (!record.Read(stored, "endTime", countdown.endTime)) continue;
        record.Read(stored, "complete", countdown.complete);
        countdowns[id] = countdown;
    }
}

void CountdownManager::Save() const {
    Json record = Json::object();
    for (const auto& [id, countdown] : countdowns)
        record[id] = {{"startTime", StoredRecord::FromDate(countdown.startTime)},
                      {"endTime", StoredRecord::FromDate(countdown.endTime)},
                      {"complete", countdown.complete}};
    StoredRecord::Store(Consts::prefCountdownSaveData, record);
}

void CountdownManager::UpdateTo_1_7() {
    CountdownManager& manager = *ManagersMaster::CountdownManager();
    manager.countdowns.clear();
    for (const CountdownManagementData& timer : manager.selfManagedTimers) {
        const std::string key = EnumName(timer.id);
        if (const auto start = ReadLegacyDate(key))
            manager.countdowns[key] = {*start, *start + TimeSpan::FromMinutes(timer.duration)};
        PrefsValueHandler::DeleteKey(key);
    }
    manager.Save();
}

void CountdownManager::StartCountdown(const std::string& id, DateTime start, TimeSpan duration, bool refresh) {
    if (duration <= TimeSpan{} || (IsActive(id) && !refresh)) return;
    countdowns[id] = {start, start + duration};
    Save();
}

void CountdownManager::StartCountdown(const std::string& id, float minutes, bool refresh) {
    StartCountdown(id, Time::UtcNow(), TimeSpan::FromMinutes(minutes), refresh);
}

void CountdownManager::StartCountdown(CountdownIds id, bool refresh) {
    StartCountdown(EnumName(id), Management(id).duration, refresh);
}

void CountdownManager::CompleteCountdown(const std::string& id, bool save) {
    const TimeSpan length = GetDuration(id).value_or(TimeSpan::FromMinutes(1));
    CountdownSaveData& countdown = countdowns[id];
    countdown.endTime = Time::UtcNow();
    countdown.startTime = countdown.endTime - length;
    if (save) Save();
}

void CountdownManager::ClearCountdown(const std::string& id) {
    countdowns.erase(id);
    Save();
}

bool CountdownManager::IsTimeExpired(const std::string& id) const {
    const auto found = countdowns.find(id);
    return found != countdowns.end() && HasRunOut(found->second);
}

bool CountdownManager::HasRunOut(const CountdownSaveData& countdown) {
    return countdown.endTime - Time::UtcNow() < TimeSpan{};
}

std::optional<TimeSpan> CountdownManager::GetTimeRemaining(const std::string& id) const {
    return IsActive(id) ? std::optional(countdowns.at(id).endTime - Time::UtcNow()) : std::nullopt;
}

std::optional<DateTime> CountdownManager::GetStartTime(const std::string& id) const {
    return IsActive(id) ? std::optional(countdowns.at(id).startTime) : std::nullopt;
}

std::optional<DateTime> CountdownManager::GetCompleteTime(const std::string& id) const {
    return IsActive(id) ? std::optional(countdowns.at(id).endTime) : std::nullopt;
}

std::optional<TimeSpan> CountdownManager::GetDuration(const std::string& id) const {
    return IsActive(id) ? std::optional(*GetCompleteTime(id) - *GetStartTime(id)) : std::nullopt;
}

float CountdownManager::GetCompleteRatio(const std::string& id) const {
    if (!IsActive(id)) return 0;
    const double length = GetDuration(id)->TotalSeconds();
    return length > 0 ? 1 - GetTimeRemaining(id)->TotalSeconds() / length : 1;
}

CountdownManager::CountdownManagementData CountdownManager::Management(CountdownIds id) const {
    const auto found = std::ranges::find(selfManagedTimers, id, &CountdownManagementData::id);
    return found == selfManagedTimers.end() ? CountdownManagementData{} : *found;
}
