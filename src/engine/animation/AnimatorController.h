#pragma once

#include "engine/animation/AnimationClip.h"

#include <map>

/// The states of an animator and the ways between them. docs/animation.md shows how one is written.
class AnimatorController final : public Asset {
public:
    /// "Jump" (a set trigger or a true flag), "not Asleep", or "Speed > 0.1" with any of <, >, == and !=.
    struct Condition {
        enum class Test { Less, Greater, Equal, NotEqual };

        std::string parameter;
        Test test = Test::NotEqual;
        float operand = 0;

        bool Holds(float value) const;
        void ReadFrom(const Data& data, SceneObject* owner);
    };

    struct Transition {
        Data to;
        std::vector<Condition> when;  ///< All must hold.
        float after = 0;              ///< The share of the clip that must have played.
        std::optional<float> blend;   ///< Seconds; without it, the destination's own.
        int destination = 0;

        void ReadFrom(const Data& data, SceneObject* owner);
    };

    struct State {
        AssetRef<AnimationClip> clip;  ///< Without one, everything rests.
        float speed = 1;
        float blend = 0;      ///< Seconds over which a transition into this state fades.
        std::string speedBy;  ///< A parameter that multiplies the speed.
        std::string timeBy;   ///< A parameter, 0..1, that sets the clip's time in place of the clock.
        std::string startBy;  ///< A parameter, 0..1, the share of the clip at which a transition enters it.
        std::string trigger;  ///< Leads here from any state.
        Data then;            ///< The state that follows when the clip ends.
        std::vector<Transition> transitions;

        std::string name;
        std::vector<const AnimationClip::Track*> trackOfChannel;  ///< Null where the channel rests.

        static void Describe(Fields<State>& fields);
        float Length() const { return clip ? clip->length : 0; }
    };

    std::vector<State> states;
    int startState = 0;
    std::vector<Transition> fromAnyState;
    std::map<std::string, float, std::less<>> parameters;  ///< Those that do not start at zero.
    std::vector<Channel> channels;                         ///< Everything that any state animates.

    /// -1 when there is none.
    int IndexOf(std::string_view stateName) const;

    void ReadData(const Data& data) override;

private:
    void ReadStates(const Data& data);
    void LinkStates();
    void CollectChannels();
    int Destination(const Data& name) const;

    std::vector<Data> sources_;  ///< What it was read from, for controllers that start as a copy of it.
};
