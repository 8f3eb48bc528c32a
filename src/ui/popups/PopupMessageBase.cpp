/*
 * Queues popups and shows them one at a time in a window that a derived class supplies.
 * TryShowNext takes the front entry, has its layout switched on, fills it, stores its answers and
 * shows the window. Confirming or cancelling runs the stored answer and then Finish, which moves
 * on to the next entry or hides the window. The stored answers belong to the popup on screen, so
 * they must be dropped before the next one is loaded.
 */
#include "ui/popups/PopupMessageBase.h"

#include "engine/canvas/Image.h"
#include "engine/resources/Fields.h"
#include "foundation/PerformBehavioursWithStackTrace.h"
#include "ui/localisation/UILocLabelBase.h"
#include "ui/panels/PanelManager.h"

namespace {

using PopupInfo = PopupMessageBase::PopupInfo;

/// True if the label was set.
bool SetLabel(const Ref<UILocLabelBase>& label, LocIDs text) {
    if (!label || text == LocIDs::None) return false;
    label->SetCSVLineNo(text);
    return true;
}

void FillTexts(const PopupWindowContainer& container, const PopupInfo& info) {
    SetLabel(container.titleText, info.titleLabelsID);
    // The substitutes go in only with a new message; a message left as None keeps the layout's
    // own.
    if (SetLabel(container.messageText, info.messageLabelsID))
        container.messageText->SetSubstituteStrings(info.messageSubstrings);
    for (size_t i = 0; i < container.confirmButtonText.size(); ++i) {
        const Ref<UILocLabelBase>& label = container.confirmButtonText[i];
        // There may be fewer texts than buttons: with one text and two buttons, the second keeps
        // its label but still gets the substitutes.
        if (i < info.confirmLabelsID.size()) SetLabel(label, info.confirmLabelsID[i]);
        if (label) label->SetSubstituteStrings(info.confirmSubstrings);
    }
    SetLabel(container.cancelButtonText, info.cancelLabelsID);
}

bool CanBeCancelled(const PopupInfo& info) {
    // False only for a confirm event that is present but has no calls, with no confirm callbacks
    // beside it. A popup made in code with neither leaves the event unset and can be cancelled.
    return !info.confirmCallback.empty() || !info.confirmEvent || info.confirmEvent->HasCalls();
}

}  // namespace

REGISTER_TYPE(PopupMessageBase);

void PopupInfo::Describe(Fields<PopupInfo>& fields) {
    FIELDS(popupId, titleLabelsID, imageTemplate, messageLabelsID, messageSubstrings, confirmLabelsID,
           confirmSubstrings, cancelLabelsID, messageOverrideAndroid, confirmEvent, cancelEvent);
}

void PopupMessageBase::Describe(Fields<PopupMessageBase>& fields) { METHODS(PopupConfirmed, PopupCancelled); }

void PopupMessageBase::OnFirstFrame() {
    PanelManager::Instance->SetPanelDisableCallback(PopupPanelId, [self = Ref(*this)] {
        // The window may have been opened again by the time this runs; then the queue waits for
        // that popup to finish.
        if (self && !self->IsShowing()) self->PanelTransitionCallback();
    });
}

Ref<PopupWindowContainer> PopupMessageBase::ShowContainer(PopupIDs) {
    throw std::logic_error("ShowContainer is not implemented");
}

void PopupMessageBase::PopupOrQueue(PopupInfo info) {
    PopupQueue.push_back(std::move(info));
    // A window on its way out still counts as showing, so a popup queued then waits for the
    // disable callback set in OnFirstFrame.
    if (!IsShowing()) TryShowNext();
}

bool PopupMessageBase::TryShowNext() {
    if (PopupQueue.empty()) return false;
    PopupInfo info = std::move(PopupQueue.front());
    PopupQueue.pop_front();

    const Ref<PopupWindowContainer> container = ShowContainer(info.popupId);
    if (!container) {
        Log::Error("There is no popup layout '{}'", EnumName(info.popupId));
        return TryShowNext();
    }
    FillTexts(*container, info);
    if (container->imageContainer) FillImage(*container->imageContainer, info.imageTemplate);
    if (container->cancelButton) container->cancelButton->SetActive(CanBeCancelled(info));
    // This comes after the last use of info, since it is moved from here.
    TakeAnswers(std::move(info));
    Show();
    return true;
}

void PopupMessageBase::FillImage(SceneObject& slot, const AssetRef<Template>& imageTemplate) {
    // The last popup's picture must not be mistaken for one that belongs to the layout.
    const auto isFixedPicture = [&](const Ref<Image>& image) {
        return image->sprite && image->Owner().IsActiveInHierarchy() &&
               !(spawnedImage && image->Owner().IsWithin(*spawnedImage));
    };
    // A layout that shows a picture of its own keeps it, and the popup's image is ignored.
    if (std::ranges::any_of(slot.FindAllInChildren<Image>(), isFixedPicture)) return;

    // Without a template the slot stays hidden, so the last popup's picture does not show.
    slot.SetActive(false);
    if (!imageTemplate) return;
    if (spawnedImage) {
        spawnedImage->SetActive(false);
        PerformBehavioursWithStackTrace::Destroy(*spawnedImage);
    }
    slot.SetActive(true);
    spawnedImage = imageTemplate->Place(&slot);
}

void PopupMessageBase::TakeAnswers(PopupInfo info) {
    if (!info.confirmCallback.empty()) ConfirmCallback = std::move(info.confirmCallback);
    // With no cancel callback, cancelling asks the popup screen to hide.
    CancelCallback = info.cancelCallback ? std::move(info.cancelCallback) : [this] { DefaultConfirmCallback(); };
    ConfirmEvent = std::move(info.confirmEvent);
    CancelEvent = std::move(info.cancelEvent);
}

void PopupMessageBase::PopupConfirmed(int index) {
    // An index without a callback still finishes the popup: with two callbacks, 2 runs neither.
    // The entry is emptied before the call, so a press made from inside it cannot run it twice.
    if (index >= 0 && index < std::ssize(ConfirmCallback))
        if (const Callback callback = std::exchange(ConfirmCallback[index], nullptr)) callback();
    CancelCallback = nullptr;
    Finish(ConfirmEvent);
}

void PopupMessageBase::PopupCancelled() {
    if (const Callback callback = std::exchange(CancelCallback, nullptr)) callback();
    ConfirmCallback.clear();
    Finish(CancelEvent);
}

// The event comes by value, so it stays whole while it runs even if its calls change the stored
// one.
void PopupMessageBase::Finish(std::optional<Bindings> event) {
    if (event) (*event)();
    // The resets must precede TryShowNext, which stores the next popup's events in the same
    // fields. The window hides only when nothing is left to show.
    ConfirmEvent.reset();
    CancelEvent.reset();
    if (!TryShowNext()) Hide();
}

void PopupMessageBase::DefaultConfirmCallback() { PanelManager::Instance->DisableScreen(PopupPanelId); }
