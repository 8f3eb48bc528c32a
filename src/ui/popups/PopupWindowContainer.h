#pragma once

#include "engine/scene/SceneObject.h"

class SpecialInputHandler;
class UILocLabelBase;

/// One layout of the popup window. Any of its parts may be absent.
class PopupWindowContainer final : public Component {
public:
    enum class PopupIDs { None = -1, Default, YesNo, Rate, WatchAd, Credits, WhatsNew, DefaultNoHeading };

    PopupIDs popupId = PopupIDs::Default;
    Ref<SceneObject> cancelButton;
    Ref<UILocLabelBase> titleText;
    Ref<UILocLabelBase> messageText;
    Ref<SceneObject> imageContainer;
    std::vector<Ref<UILocLabelBase>> confirmButtonText;  ///< One for each confirm button.
    Ref<UILocLabelBase> cancelButtonText;
    std::vector<Ref<SpecialInputHandler>> specialInputHandler;

    static void Describe(Fields<PopupWindowContainer>& fields);
};
