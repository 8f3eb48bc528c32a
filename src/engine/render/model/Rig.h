#pragma once

#include "engine/render/model/Shell.h"

namespace Modelling {

/// The bones of one model, and the chains of them that its faces hang on.
struct Rig {
    std::vector<std::string> bones;
    /// Places in a pose, where a bone's is one more than its index. The first chain is no bone at all.
    std::vector<std::vector<int>> chains{{0}};

    /// Finds or adds a chain.
    int ChainOf(std::span<const std::string> names);
    /// The same chain on the other side of the body: ArmL for ArmR, LeftFoot for RightFoot.
    int Mirrored(int chain);
};

/// How a part hangs on bones.
class Skinning {
public:
    static constexpr std::string_view kKeys = "bone bones";

    Skinning(const Data& data, Rig& rig);

    /// 0 for none.
    int Chain() const { return chain_; }
    /// Binds the faces that have no bones yet. `placement` is where the part is about to be put.
    void Apply(Shell& shell, const Mat4& placement, float tolerance) const;

private:
    float LinkAt(float place) const;

    int chain_ = 0;
    int boneCount_ = 0;
    std::vector<float> heights_;  ///< At which each bone has it all to itself. None for a tube, which has its points.
};

}  // namespace Modelling
