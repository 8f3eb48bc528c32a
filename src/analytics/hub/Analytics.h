#pragma once

#include "analytics/hub/AnalyticsState.h"
#include "engine/scene/Component.h"

namespace Nolbrook::GeneralAnalytics {

/// Owns the scene's hub: starts it, stops it, and suspends its session while the game is out of focus.
class Analytics final : public Component {
public:
    enum class AutoInitState { Manual, OnCreated, OnFirstFrame, OnActivated };
    enum class AutoShutState { Manual, OnDeactivated, OnDestroyed };

    AutoInitState autoInitState = AutoInitState::Manual;
    AutoShutState autoShutState = AutoShutState::Manual;
    AssetRef<AnalyticsState> manager;  ///< One with no back ends is made if it is absent.

    static void Describe(Fields<Analytics>& fields);

    /// Where events are raised. While no component is initialised, it is a hub with no back ends.
    static AnalyticsState& Instance() { return singleton ? *singleton->manager : LazyDefault(); }

    /// A second component destroys itself.
    void Initialise();
    void Shutdown();

    void OnCreated() override { InitialiseAt(AutoInitState::OnCreated); }
    void OnFirstFrame() override { InitialiseAt(AutoInitState::OnFirstFrame); }
    void OnActivated() override { InitialiseAt(AutoInitState::OnActivated); }
    void OnDeactivated() override { ShutdownAt(AutoShutState::OnDeactivated); }
    void OnDestroyed() override { ShutdownAt(AutoShutState::OnDestroyed); }
    void OnAppFocusChanged(bool focus) override;

private:
    static AnalyticsState& LazyDefault();
    bool IsSingleton() const { return singleton.Get() == this; }
    void InitialiseAt(AutoInitState moment);
    void ShutdownAt(AutoShutState moment);

    static inline Ref<Analytics> singleton;
};

}  // namespace Nolbrook::GeneralAnalytics
