/*
 * Shows the sprite that the current row names, or clears the override when there is none.
 */
#include "ui/localisation/LocalisedImageSwitch.h"

#include "engine/canvas/Image.h"
#include "engine/resources/Fields.h"

REGISTER_TYPE(LocalisedImageSwitch);

void LocalisedImageSwitch::Init() { imageToSwitch = Owner().Get<Image>(); }

void LocalisedImageSwitch::SetTextContent(const std::string& path, bool) {
    // The path in the table has no extension, so both kinds of file are tried.
    loadedImage = Resources::Locate(path + ".png") || Resources::Locate(path + ".yaml");
    imageToSwitch->overrideSprite = loadedImage ? Sprite::Load(path) : nullptr;
}
