#pragma once

#include "engine/resources/Resources.h"
#include "engine/scene/Component.h"

class Image;
class Sprite;
class UILocLabelBase;

/// Shows the time left of one countdown.
class CountdownTimerEntry final : public Component {
public:
    using SelectedAction = std::function<void(const std::string& id)>;

    Ref<Image> timerIcon;
    Ref<UILocLabelBase> timerText;

    static void Describe(Fields<CountdownTimerEntry>& fields);
    void Tick() override;

    void SetCountdownId(std::string countdownId, SelectedAction onSelected);
    void SetIcon(AssetRef<Sprite> sprite);
    /// True for a countdown that has run out, or is absent.
    bool Complete() const;
    /// For the entry's button.
    void Selected() const;

private:
    SelectedAction selectedAction;
    std::string id;
};
