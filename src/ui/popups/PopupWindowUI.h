#pragma once

#include "ui/popups/PopupMessageBase.h"

/// The popup window on the Popups screen. Its layouts are its children.
class PopupWindowUI final : public PopupMessageBase {
public:
    bool AddOrReplacePopup(const AssetRef<Template>& holder) override;
    void Show() override;
    void Hide() override;
    bool IsShowing() const override;
    Ref<PopupWindowContainer> ShowContainer(PopupIDs id) override;

private:
    const std::vector<Ref<PopupWindowContainer>>& Containers();
    void SetKeysEnabled(bool enabled);

    std::vector<Ref<PopupWindowContainer>> popups;
};
