#pragma once

#include "ui/panels/Panel.h"

#include <array>

class PopupMessageBase;
class RateMe;

/// Shows and hides the screens below its object by id, and remembers the way back.
/// Unless it says otherwise, an operation on an id that has no panel logs a warning.
class PanelManager final : public Component {
public:
    static inline Ref<PanelManager> Instance;

    std::vector<PanelID> initialPanels;  ///< Shown at the first frame.
    PanelID FallbackReturnToPanel = PanelID::MainMenu;
    Ref<PopupMessageBase> popupController;
    Ref<RateMe> rateMe;

    static void Describe(Fields<PanelManager>& fields);

    /// By id; absent where no panel has that id.
    const std::array<Ref<Panel>, kPanelCount>& panels() const { return panels_; }
    /// Throws when the screen is missing or of another class.
    template <class Screen = Panel> Screen& Get(PanelID id) const { return dynamic_cast<Screen&>(*Slot(id)); }

    /// Also reports the visit, if the panel asks for that.
    void EnableScreen(PanelID id);
    /// Never reports a visit.
    void EnableScreen(int id) { Transition(static_cast<PanelID>(id)); }
    /// Without the entry clip.
    void EnableScreenInstant(PanelID id) { Transition(id, Panel::onIdleTransitionName); }
    void EnableOnlyScreen(PanelID id) { EnableOnlyScreens({id}); }
    void EnableOnlyScreens(const std::vector<PanelID>& ids);
    void Transition(PanelID id, std::string_view name = Panel::onTransitionName);
    void SwitchToScreen(PanelID from, PanelID to);

    /// Throws when no panel has the id.
    void DisableScreen(PanelID id);
    /// With no clip, event, sound or disable callback.
    void DisableScreenInstant(PanelID id);
    /// Deactivates the panel's whole object.
    void TurnOffScreenImmediately(PanelID id);
    void DisableAllScreens(bool turnOffImmediately);

    bool IsScreenEnabled(PanelID id) const { return Slot(id) && Slot(id)->IsPanelActive(); }
    std::vector<PanelID> GetAllOpenPanels() const;

    void SetPanelDisableCallback(PanelID id, std::function<void()> callback);
    /// At the end of this frame.
    void CallOnNextFrame(std::function<void()> callback);

    void AddScreenToNavHistory(PanelID id);
    /// With no earlier screen to go back to, it goes to the fallback.
    void NavigateBack();
    /// The fallback while the history is empty.
    PanelID PeekLastScreen() const { return navHistory.empty() ? FallbackReturnToPanel : navHistory.back(); }
    /// Hides what has been opened since that screen, or since the fallback if it was never visited.
    void ReturnToScreen(PanelID id);

    void OnCreated() override;
    void OnFirstFrame() override;

private:
    void Initialize();
    const Ref<Panel>& Slot(PanelID id) const { return panels_.at(static_cast<int>(id)); }
    Panel* FindOrWarn(PanelID id) const;
    PanelID PopScreen();

    std::array<Ref<Panel>, kPanelCount> panels_;
    std::vector<PanelID> navHistory;
};
