/*
 * Keeps the panels below its object in a table indexed by id, and passes each request to show or
 * hide a screen to the panel in that slot. Creation fills the table and readies the panels, and
 * the first frame shows the initial ones. The history is a separate stack of ids: it grows through
 * AddScreenToNavHistory, while NavigateBack and ReturnToScreen pop it and turn what they pop into
 * hide and show requests.
 */
#include "ui/panels/PanelManager.h"

#include "analytics/device/RateMe.h"
#include "analytics/telemetry/AnalyticsManager.h"
#include "engine/resources/Fields.h"
#include "foundation/ManagersMaster.h"
#include "ui/popups/PopupMessageBase.h"

namespace {

// The callback is taken by value so that the coroutine owns it across the wait; a reference could
// dangle by the time the frame ends.
Routine CallAtEndOfFrame(std::function<void()> callback) {
    co_await EndOfFrame();
    callback();
}

}  // namespace

REGISTER_TYPE(PanelManager);

void PanelManager::Describe(Fields<PanelManager>& fields) {
    fields.Priority(-49);  // After the UIManager, and before the screens.
    FIELDS(initialPanels, FallbackReturnToPanel, popupController);
    // EnableScreen is overloaded, so the cast is needed to pick the version that takes a PanelID
    // and reports the visit.
    fields.AddMethod<static_cast<void (PanelManager::*)(PanelID)>(&PanelManager::EnableScreen)>("EnableScreen");
    METHODS(EnableScreenInstant, EnableOnlyScreen, DisableScreen, DisableScreenInstant, NavigateBack, ReturnToScreen);
}

void PanelManager::OnCreated() {
    if (Instance) throw std::runtime_error("Singleton Instance trying to be set multiple times");
    Instance = this;
    Initialize();
}

void PanelManager::Initialize() {
    for (const Ref<Panel>& panel : Owner().FindAllInChildren<Panel>()) {
        // The exchange stores the new panel and hands back the one that held the slot, so with a
        // duplicate id the later panel wins and the earlier one can no longer be reached by id.
        if (const Ref<Panel> earlier = std::exchange(panels_.at(static_cast<int>(panel->id)), panel))
            Log::Error("Unable to initialize panels. Multiple panels share same ID: {}, {}", earlier->Owner().name,
                       panel->Owner().name);
    }
    for (const Ref<Panel>& panel : panels_)
        if (panel) panel->Init();

    rateMe = popupController ? popupController->Owner().FindInChildren<RateMe>() : nullptr;
    if (rateMe)
        rateMe->InitRateMe();
    else
        Log::Warning("RateMe component not found under the Popup hierarchy");
}

// Panels open in the order of their ids, not of initialPanels, and no visit is reported because
// EnableScreen is bypassed.
void PanelManager::OnFirstFrame() {
    for (const Ref<Panel>& panel : panels_)
        if (panel && std::ranges::count(initialPanels, panel->id)) panel->PerformDefaultOnTransition();
}

Panel* PanelManager::FindOrWarn(PanelID id) const {
    if (!Slot(id)) Log::Warning("Unable to transition Panel {}", EnumName(id));
    return Slot(id).Get();
}

void PanelManager::Transition(PanelID id, std::string_view name) {
    if (Panel* panel = FindOrWarn(id)) panel->Transition(name);
}

void PanelManager::EnableScreen(PanelID id) {
    Transition(id);
    // Transition returns normally after warning about a missing panel, so the slot has to be
    // tested again here.
    if (Slot(id) && Slot(id)->sendAnalyticsOnVisit) ManagersMaster::AnalyticsManager()->SendScreenVisitEvent(id);
}

void PanelManager::EnableOnlyScreens(const std::vector<PanelID>& ids) {
    // Hiding comes first, so that a listed panel receives the request to show last. Empty slots
    // are skipped because DisableScreen throws on them.
    for (const Ref<Panel>& panel : panels_)
        if (panel) DisableScreen(panel->id);
    for (const PanelID id : ids) EnableScreen(id);
}

void PanelManager::SwitchToScreen(PanelID from, PanelID to) {
    DisableScreen(from);
    EnableScreen(to);
}

void PanelManager::DisableScreen(PanelID id) {
    if (!Slot(id)) throw std::runtime_error(fmt::format("Panel '{}' not found in the hierarchy", EnumName(id)));
    Slot(id)->PerformDefaultOffTransition();
}

void PanelManager::DisableScreenInstant(PanelID id) {
    if (Panel* panel = FindOrWarn(id)) panel->SetPanelActive(false);
}

void PanelManager::TurnOffScreenImmediately(PanelID id) {
    if (Panel* panel = FindOrWarn(id)) panel->Owner().SetActive(false);
}

void PanelManager::DisableAllScreens(bool turnOffImmediately) {
    // An id with no panel counts as not enabled, so DisableScreen cannot throw from here for want
    // of one.
    for (const PanelID id : EnumValues<PanelID>())
        if (IsScreenEnabled(id)) turnOffImmediately ? TurnOffScreenImmediately(id) : DisableScreen(id);
}

std::vector<PanelID> PanelManager::GetAllOpenPanels() const {
    std::vector<PanelID> open = EnumValues<PanelID>();
    std::erase_if(open, [this](PanelID id) { return !IsScreenEnabled(id); });
    return open;
}

void PanelManager::SetPanelDisableCallback(PanelID id, std::function<void()> callback) {
    if (Panel* panel = FindOrWarn(id)) panel->SetPanelDisableCallback(std::move(callback));
}

void PanelManager::CallOnNextFrame(std::function<void()> callback) {
    StartRoutine(CallAtEndOfFrame(std::move(callback)));
}

void PanelManager::AddScreenToNavHistory(PanelID id) {
    // Only a repeat of the top entry is dropped: after MainMenu, Store, adding Store changes
    // nothing, but adding MainMenu makes three entries.
    if (navHistory.empty() || navHistory.back() != id) navHistory.push_back(id);
}

// The history must not be empty; the callers check that first.
PanelID PanelManager::PopScreen() {
    const PanelID top = navHistory.back();
    navHistory.pop_back();
    return top;
}

void PanelManager::NavigateBack() {
    if (navHistory.size() < 2) return ReturnToScreen(FallbackReturnToPanel);
    // The declarators run left to right, so current is the top entry. From MainMenu, Settings,
    // Store this hides Store, shows Settings and leaves only MainMenu before the switch begins.
    const PanelID current = PopScreen(), previous = PopScreen();
    SwitchToScreen(current, previous);
}

void PanelManager::ReturnToScreen(PanelID id) {
    if (!std::ranges::count(navHistory, id)) id = FallbackReturnToPanel;
    // The target itself stays on the stack. If the fallback was not visited either, the loop runs
    // until the history is empty. Entries that are already hidden are popped without a second
    // hide.
    while (!navHistory.empty() && navHistory.back() != id)
        if (const PanelID left = PopScreen(); IsScreenEnabled(left)) DisableScreen(left);
    EnableScreen(id);
}
