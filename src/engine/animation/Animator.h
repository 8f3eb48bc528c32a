#pragma once

#include "engine/animation/AnimatorController.h"
#include "engine/scene/Component.h"

/// Plays a controller's states on its object and the objects below it, active or not.
///
/// A value that some state animates and the current one does not goes back to what was authored. Once a clip has
/// ended, its last pose is left alone. A disabled animator neither advances nor fires events; deactivating its object
/// sends it back to its start.
class Animator final : public Component {
public:
    float speed = 1;
    Time::Clock clock = Time::Clock::Game;

    static void Describe(Fields<Animator>& fields);
    /// Advances every live animator, and fires their events. The frame loop does this between Tick and LateTick.
    static void AdvanceAll();

    const AssetRef<AnimatorController>& Controller() const { return controller_; }
    void SetController(const AssetRef<AnimatorController>& controller);

    /// Jumps to a state, at a share of its length. The reported state changes at once, the pose with the next advance.
    void PlayFrom(std::string_view state, float normalizedTime);
    void Play(const std::string& state) { PlayFrom(state, 0); }
    /// Back to the starting state and parameters.
    void Restart();

    bool HasState(std::string_view state) const { return controller_ && controller_->IndexOf(state) >= 0; }
    bool IsInState(std::string_view state) const { return StateName() == state; }
    const std::string& StateName() const { return State().name; }
    /// Seconds, at the state's own speed.
    float StateLength() const { return State().Length() / State().speed; }
    /// How many times over the state's clip has played.
    float NormalizedTime() const;

    /// A trigger stays set until a transition uses it.
    void SetTrigger(const std::string& name) { Set(name, {1, true}); }
    void ResetTrigger(const std::string& name);
    void ResetAllTriggers();
    void SetFloat(const std::string& name, float value) { Set(name, {value}); }
    void SetInt(const std::string& name, int value) { SetFloat(name, value); }
    void SetBool(const std::string& name, bool value) { SetFloat(name, value); }
    float GetFloat(std::string_view name) const;
    int GetInt(std::string_view name) const { return GetFloat(name); }
    bool GetBool(std::string_view name) const { return GetFloat(name) != 0; }

    void OnCreated() override;
    void OnActivated() override;
    void OnDeactivated() override;

private:
    struct Parameter {
        float value = 0;
        bool isTrigger = false;
    };
    /// One of the controller's channels, on this animator's own objects.
    struct Output {
        Ref<Object> target;
        Vec4 rest{0}, shown{0}, fadeFrom{0};
    };

    const AnimatorController::State& State() const;
    void Set(std::string_view name, Parameter parameter);
    void FindReceivers();
    void RecordRestPose();
    void Enter(int state, float time, float fadeSeconds);
    bool TryTransition(const AnimatorController::Transition& transition, bool fromAnyState);
    void FollowTransitions();
    void Advance();
    void Pose();
    void FireEvents(float from, float to);

    AssetRef<AnimatorController> controller_;
    std::vector<Output> outputs_;
    std::map<const AnimationClip::Event*, Ref<SceneObject>> receivers_;
    /// A few, each looked up by name many times a frame: a short list is searched sooner than a tree.
    std::vector<std::pair<std::string, Parameter>> parameters_;
    int state_ = 0;
    int entries_ = 0;  ///< Counts changes of state, so that one made by an event is noticed.
    float time_ = 0;   ///< Seconds of the clip, which go on past its end.
    float fadeTime_ = 0, fadeLength_ = 0;
    bool justEntered_ = true;
    bool needsPose_ = true;
    bool hasRestPose_ = false;
};
