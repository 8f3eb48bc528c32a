#pragma once

#include "engine/scene/Component.h"

#include <filesystem>

/// Hands the share sheet a picture of the player's bean, with a line of text and the game's page in the store.
class ShareScreenButton final : public Component {
public:
    std::string screenshotText;  ///< "{0}" stands for a score, which this game leaves at 0.
    std::string appStoreId;
    std::string screenshotName = "screenshot.png";  ///< In the data folder.

    static void Describe(Fields<ShareScreenButton>& fields);

    void ShareScreenshot();
    /// The platform's answer to a request for storage. "true" repeats the last share.
    void PermissionCallback(const std::string& permissionWasGranted);

private:
    void SaveAndShare();
    Routine ShareOnceSaved();

    // Of the last share.
    std::filesystem::path screenShotPath;
    std::string text;
};
