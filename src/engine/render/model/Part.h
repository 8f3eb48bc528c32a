#pragma once

#include "engine/render/model/Deformation.h"
#include "engine/render/model/Keys.h"
#include "engine/render/model/Marking.h"
#include "engine/render/model/Rig.h"
#include "engine/render/model/Solids.h"

namespace Modelling {

/// One entry of a model: a shape, a group of parts or another model, with all that is done to it.
/// It is deformed, bound to bones and painted in its own space, then placed, copied and mirrored.
class Part {
public:
    enum class Role { Root, Inner };
    struct Quality {
        float tolerance;  ///< Metres that the surface may stray from the true one.
        bool painted;
    };

    Part(const Data& data, const Style& inherited, Rig& rig, Role role);

    Shell Build(Quality quality) const;

private:
    /// The part in one of its colours, which its copies take in turn.
    struct Variant {
        Finish finish;
        std::vector<Part> parts;
        std::vector<Marking> markings;
    };
    struct TextureMapping {
        Side side;
        Vec2 size;
    };

    Variant ReadVariant(const Data& data, const Style& style, Rig& rig) const;
    void ReadPlacements(const Data& data);
    void ReadMirrors(const Data& data, Rig& rig);

    Shell BuildBare(const Variant& variant, Quality quality) const;
    Shell BuildVariant(const Variant& variant, Quality quality) const;
    void GrowAndTrim(Shell& shell) const;
    void AddMirrorImages(Shell& shell) const;

    Solid solid_;
    float detail_;
    std::vector<Variant> variants_;
    Deformation deformation_;
    float grow_ = 0;
    std::optional<Bounds> within_;
    Skinning skinning_;
    std::optional<TextureMapping> texture_;
    std::vector<Mat4> placements_;
    std::vector<int> mirrorAxes_;
    std::set<int> chains_;               ///< All that its faces hang on.
    std::map<int, int> mirroredChains_;  ///< For a mirror in x.
};

}  // namespace Modelling
