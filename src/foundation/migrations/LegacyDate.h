#pragma once

#include "core/DateTime.h"

/// The date that an old release stored under `key`, written in the manner of the device's locale: "7/9/2021 4:05:00
/// PM", "09.07.2021 16:05:00" or year first. Nothing when there is none; with a warning, when it is not a date.
std::optional<DateTime> ReadLegacyDate(const std::string& key);
