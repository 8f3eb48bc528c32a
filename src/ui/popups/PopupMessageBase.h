#pragma once

#include "engine/resources/Bindings.h"
#include "engine/resources/Template.h"
#include "ui/localisation/LocIDs.h"
#include "ui/panels/PanelID.h"
#include "ui/popups/PopupWindowContainer.h"

#include <deque>

/// The queue that every popup goes through, first in, first out. Reach it as PanelManager::popupController.
class PopupMessageBase : public Component {
public:
    using PopupIDs = PopupWindowContainer::PopupIDs;
    using Callback = std::function<void()>;

    static constexpr PanelID PopupPanelId = PanelID::Popups;

    /// One popup: `{.titleLabelsID = LocIDs::Store, .confirmCallback = {Buy}}`.
    /// A text that is None stays as the layout last showed it.
    struct PopupInfo {
        PopupIDs popupId = PopupIDs::Default;
        LocIDs titleLabelsID = LocIDs::None;
        AssetRef<Template> imageTemplate;
        LocIDs messageLabelsID = LocIDs::None;
        std::vector<std::string> messageSubstrings;
        std::vector<LocIDs> confirmLabelsID{LocIDs::None};  ///< By button.
        std::vector<std::string> confirmSubstrings;
        LocIDs cancelLabelsID = LocIDs::None;
        LocIDs messageOverrideAndroid = LocIDs::None;
        std::optional<Bindings> confirmEvent;  ///< Authored as an empty list, it makes a notice with no cancel button.
        std::optional<Bindings> cancelEvent;
        std::vector<Callback> confirmCallback;  ///< By button.
        Callback cancelCallback;

        static void Describe(Fields<PopupInfo>& fields);
    };

    static void Describe(Fields<PopupMessageBase>& fields);

    void PopupOrQueue(PopupInfo info);
    /// A layout with the texts it was authored with.
    void PopupOrQueue(PopupIDs id) { PopupOrQueue(PopupInfo{.popupId = id}); }
    void PopupConfirmed(int index = 0);
    void PopupCancelled();
    void DefaultConfirmCallback();

    /// Installs a layout in place of the one with its id. False when the template is absent or is no layout.
    virtual bool AddOrReplacePopup(const AssetRef<Template>& holder) = 0;
    virtual void Show() = 0;
    virtual void Hide() = 0;
    /// Still true while the window is on its way out.
    virtual bool IsShowing() const = 0;
    /// Switches to a layout; absent when there is none with this id.
    virtual Ref<PopupWindowContainer> ShowContainer(PopupIDs id);

    void OnFirstFrame() override;

private:
    /// A popup whose layout is missing is logged and passed over.
    bool TryShowNext();
    void PanelTransitionCallback() { TryShowNext(); }
    void FillImage(SceneObject& slot, const AssetRef<Template>& imageTemplate);
    void TakeAnswers(PopupInfo info);
    void Finish(std::optional<Bindings> event);

    std::deque<PopupInfo> PopupQueue;

    // Of the popup on screen.
    std::vector<Callback> ConfirmCallback;
    Callback CancelCallback;
    std::optional<Bindings> ConfirmEvent;
    std::optional<Bindings> CancelEvent;
    Ref<SceneObject> spawnedImage;
};
