/*
 * Builds a state machine from data for animators to play. ReadData replays the sources of the
 * controller it starts from, then its own, so later entries refine or extend earlier ones. Only
 * when all states are known does LinkStates turn names into indexes, because a transition may name
 * a state that is read later. CollectChannels comes last and gives each animated channel one
 * number across all states.
 */
#include "engine/animation/AnimatorController.h"

#include "core/Strings.h"
#include "engine/resources/Fields.h"

REGISTER_TYPE(AnimatorController);

bool AnimatorController::Condition::Holds(float value) const {
    switch (test) {
    case Test::Less: return value < operand;
    case Test::Greater: return value > operand;
    case Test::Equal: return value == operand;
    case Test::NotEqual: return value != operand;
    }
    return false;
}

void AnimatorController::Condition::ReadFrom(const Data& data, SceneObject*) {
    static const std::map<std::string_view, Test> kTests{
        {"<", Test::Less}, {">", Test::Greater}, {"==", Test::Equal}, {"!=", Test::NotEqual}};

    // A lone name keeps the default test, not equal to 0, and "not Asleep" becomes Asleep == 0.
    // Split keeps empty pieces, so a doubled space makes an extra word and the condition fails.
    const std::vector<std::string_view> words = Split(data.AsText(), ' ');
    if (words.size() == 1)
        *this = {std::string(words[0])};
    else if (words.size() == 2 && words[0] == "not")
        *this = {std::string(words[1]), Test::Equal};
    else if (words.size() == 3 && kTests.contains(words[1]) && ParseNumber<float>(words[2]))
        *this = {std::string(words[0]), kTests.at(words[1]), *ParseNumber<float>(words[2])};
    else
        data.Fail(fmt::format("'{}' is not a condition", data.AsText()));
}

void AnimatorController::Transition::ReadFrom(const Data& data, SceneObject*) {
    data.AllowOnly({"to", "when", "after", "blend"});
    // Stays a name for now; LinkStates looks it up.
    to = data["to"];
    if (const Data* conditions = data.Find("when"))
        when = conditions->IsList() ? ReadAs<std::vector<Condition>>(*conditions)
                                    : std::vector{ReadAs<Condition>(*conditions)};
    if (const Data* share = data.Find("after")) after = share->AsFloat();
    if (const Data* seconds = data.Find("blend")) blend = seconds->AsFloat();
}

void AnimatorController::State::Describe(Fields<State>& fields) {
    // The name and trackOfChannel are left out, for ReadStates and CollectChannels fill them in.
    FIELDS(clip, speed, blend, speedBy, timeBy, startBy, trigger, then, transitions);
}

int AnimatorController::IndexOf(std::string_view stateName) const {
    const auto found = std::ranges::find(states, stateName, &State::name);
    return found == states.end() ? -1 : found - states.begin();
}

void AnimatorController::ReadData(const Data& data) {
    // The other controller's list already includes what it was based on, so a chain of any depth
    // arrives with the oldest source first. Replaying data instead of copying states avoids adding
    // the links from LinkStates twice.
    if (const Data* from = data.Find("from"); from && !from->IsNothing())
        sources_ = ReadAs<AssetRef<AnimatorController>>(*from)->sources_;
    sources_.push_back(data);
    for (const Data& source : sources_) ReadStates(source);
    if (states.empty()) data.Fail("an animator needs a state");
    LinkStates();
    CollectChannels();
}

void AnimatorController::ReadStates(const Data& data) {
    data.AllowOnly({"from", "start", "parameters", "states", "any"});
    if (const Data* list = data.Find("states")) {
        for (const Data& entry : list->Entries()) {
            // A state named by an earlier source is read into again, and keeps its index.
            if (IndexOf(entry.Key()) < 0) states.push_back({.name = entry.Key()});
            Read(entry, states[IndexOf(entry.Key())], nullptr);
        }
    }
    if (const Data* list = data.Find("any"))
        for (const Data& item : list->Items()) fromAnyState.push_back(ReadAs<Transition>(item));
    if (const Data* list = data.Find("parameters"))
        for (const Data& entry : list->Entries())
            parameters[entry.Key()] = entry.IsNumber() ? entry.AsFloat() : entry.AsBool();
    // Looked up after this source's states are in, so it may name one of them or an earlier one.
    // The last source with a start decides; without any, it is state 0.
    if (const Data* start = data.Find("start")) startState = Destination(*start);
}

int AnimatorController::Destination(const Data& name) const {
    const int index = IndexOf(name.AsText());
    if (index < 0) name.Fail(fmt::format("there is no state '{}'", name.AsText()));
    return index;
}

void AnimatorController::LinkStates() {
    // Runs before the triggers are added below, which bring their destination with them. They end
    // up behind the written transitions and so lose to those when both could fire.
    for (Transition& transition : fromAnyState) transition.destination = Destination(transition.to);
    for (State& state : states) {
        if (!state.trigger.empty())
            fromAnyState.push_back({.when = {{state.trigger}}, .destination = IndexOf(state.name)});
        // Added last, so the state's written transitions are tried first. An after of 1 means the
        // clip has played through once.
        if (!state.then.IsNothing()) state.transitions.push_back({.to = state.then, .after = 1});
        for (Transition& transition : state.transitions) transition.destination = Destination(transition.to);
    }
}

void AnimatorController::CollectChannels() {
    for (State& state : states) {
        if (!state.clip) continue;
        for (const AnimationClip::Track& track : state.clip->tracks) {
            const auto isSame = [&](const Channel& channel) { return channel.IsSameAs(track.channel); };
            const size_t index = std::ranges::find_if(channels, isSame) - channels.begin();
            // A channel that is already known keeps its number: if one state animates two channels
            // and the next one of these and a new one, there are three in all.
            if (index == channels.size()) channels.push_back(track.channel);
            state.trackOfChannel.resize(channels.size());
            // Points into the clip, which the state keeps loaded. If a clip has two tracks for one
            // channel, the later one counts.
            state.trackOfChannel[index] = &track;
        }
    }
    // Later states may have added channels, so earlier lists are filled up with nulls;
    // Animator::Pose indexes them without a check.
    for (State& state : states) state.trackOfChannel.resize(channels.size());
}
