/*
 * Keeps the list of bones and chains that a model's parts share, and binds faces to them. While a
 * description is read, each Skinning turns its bone names into a chain number through
 * Rig::ChainOf, which reuses equal chains. When a shell is built, Apply writes that number into
 * the faces and gives each point its place along the chain.
 */
#include "engine/render/model/Rig.h"

#include "engine/resources/Read.h"

namespace Modelling {

namespace {

/// The index of an item, which is added if it is not there.
template <class T> int IndexIn(std::vector<T>& items, const T& item) {
    const size_t index = std::ranges::find(items, item) - items.begin();
    if (index == items.size()) items.push_back(item);
    return index;
}

std::string OtherSide(std::string name) {
    if (const size_t at = name.find("Left"); at != std::string::npos) return name.replace(at, 4, "Right");
    if (const size_t at = name.find("Right"); at != std::string::npos) return name.replace(at, 5, "Left");
    if (name.ends_with('L') || name.ends_with('R')) name.back() = name.back() == 'L' ? 'R' : 'L';
    // A name with no side in it is its own mirror image.
    return name;
}

}  // namespace

int Rig::ChainOf(std::span<const std::string> names) {
    std::vector<int> chain;
    for (const std::string& name : names) chain.push_back(IndexIn(bones, name) + 1);
    return IndexIn(chains, chain);
}

int Rig::Mirrored(int chain) {
    // The first chain holds place 0, which has no entry in `bones` to look up.
    if (chain == 0) return 0;
    std::vector<std::string> names;
    for (const int place : chains[chain]) names.push_back(OtherSide(bones[place - 1]));
    return ChainOf(names);
}

Skinning::Skinning(const Data& data, Rig& rig) {
    std::vector<std::string> names;
    if (const Data* bone = data.Find("bone")) {
        names = {bone->AsText()};
    } else if (const Data* bones = data.Find("bones"); bones && bones->IsList()) {
        if (!data.Find("tube")) bones->Fail("only a tube takes a list of bones: give each bone its height");
        Read(*bones, names, nullptr);
    } else if (bones) {
        for (const Data& entry : bones->Entries()) {
            // Strictly rising heights also keep LinkAt from interpolating over an empty span.
            if (!heights_.empty() && entry.AsFloat() <= heights_.back()) entry.Fail("bones go from the lowest up");
            names.push_back(entry.Key());
            heights_.push_back(entry.AsFloat());
        }
    }
    boneCount_ = names.size();
    if (boneCount_ > 0) chain_ = rig.ChainOf(names);
}

// On a tube, each bone takes over around the point at which it begins.
float Skinning::LinkAt(float place) const {
    float link = 0;
    // Each bone after the first adds from 0 to 1. On a tube with three bones, place 1 is halfway
    // through the second bone's step and short of the third's, so the link is 0.5.
    for (int bone = 1; bone < boneCount_; ++bone)
        link += SmoothStep(
            Clamp01(heights_.empty() ? place - bone + 0.5f : InverseLerp(heights_[bone - 1], heights_[bone], place)));
    return link;
}

void Skinning::Apply(Shell& shell, const Mat4& placement, float tolerance) const {
    if (chain_ == 0) return;
    const Measure height = [&](const ShellPoint& point) { return (placement * Vec4(point.position, 1)).y; };
    if (heights_.size() > 1) {
        constexpr float kLiftOfPatches = 0.002f;
        // Three bones give 18 slices at a fine tolerance and 9 at a coarse one.
        SliceEvenly(shell, height, boneCount_ * (tolerance < 0.005f ? 6 : 3));
        LiftPatches(shell, kLiftOfPatches);
    }
    for (Face& face : shell) {
        // Inner parts were built and bound earlier, so their own bones win over those of the group
        // around them.
        if (face.chain != 0) continue;
        face.chain = chain_;
        for (ShellPoint& point : face.points) point.link = LinkAt(heights_.empty() ? point.link : height(point));
    }
}

}  // namespace Modelling
