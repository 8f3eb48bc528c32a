#pragma once

#include "ui/localisation/UILocLabelBase.h"

class Image;

/// Swaps the picture of its object's Image by language: its row of the table holds the sprites' paths.
/// Where there is no such sprite, the image shows its own.
class LocalisedImageSwitch final : public UILocLabelBase {
public:
    Ref<Image> imageToSwitch;
    bool loadedImage = false;  ///< The image shows a picture that this label loaded.

private:
    bool IsTextInitialised() const override { return static_cast<bool>(imageToSwitch); }
    void Init() override;
    void SetTextContent(const std::string& path, bool) override;
};
