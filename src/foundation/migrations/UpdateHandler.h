#pragma once

#include <functional>
#include <string>

/// Brings a save from an older release up to date, one version at a time.
namespace UpdateHandler {

/// Reads the save's version and runs the conversions that are due.
void Init();
/// Runs on reaching `toVersion`, after those registered for it earlier.
void RegisterUpdateFunction(const std::string& toVersion, std::function<void()> function);
void UpdateToLatest();
void UpdateToNextVersion();

}  // namespace UpdateHandler
