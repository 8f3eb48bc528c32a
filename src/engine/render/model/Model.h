#pragma once

#include "engine/render/Bounds.h"
#include "engine/render/Material.h"
#include "engine/render/model/Mesh.h"
#include "engine/resources/Data.h"

#include <map>
#include <optional>
#include <set>

namespace Modelling {
class Part;
struct Rig;
}  // namespace Modelling

/// Shapes described in data (docs/models.md). Loading checks the description; a mesh is made from it only when it is
/// to be drawn, and only as finely as its size in the picture calls for.
class Model final : public Asset {
public:
    enum class Purpose { Picture, Shadow };
    enum class Side { Left, Right };
    /// What a cut lays open.
    struct Filling {
        Color flesh, core;
    };

    AssetRef<Material> material;  ///< For renderers that name none.
    bool castsShadow = true;
    bool takesShadows = true;

    Model();
    ~Model() override;

    /// The coarsest level of detail whose surface strays no further than this from the true one; 0 is the finest.
    static int DetailFor(float tolerance);
    Mesh& GetMesh(int detail, Purpose purpose);
    /// The vertices of a coarse mesh.
    std::vector<Mesh::Vertex> Outline() const;

    /// What is left on one side of a cut down the middle. It has no bones, and stands as the model was shaped.
    /// Each half is made once, with the filling that was first asked for.
    const AssetRef<Model>& Half(Side side, const std::optional<Filling>& filling);

    const Bounds& GetBounds();
    /// In the world, given a matrix for no bone and then one for each.
    Bounds BoundsIn(std::span<const Mat4> pose);

    const std::vector<std::string>& BoneNames() const;
    bool HasGloss() const { return traits_.hasGloss; }
    bool HasSeeThroughShapes() const { return traits_.hasSeeThrough; }
    /// Whether any shape takes a palette colour or the texture.
    bool UsesMaterial() const { return traits_.usesMaterial; }

    /// Nothing while it is still being read.
    const Data& Source() const { return source_; }
    void ReadData(const Data& data) override;

    /// What is learnt about a model while its description is read.
    struct Traits {
        bool hasGloss = false, hasSeeThrough = false, usesMaterial = false;
        std::set<AssetRef<Model>> used;  ///< Stay loaded, for the next model that uses them.
    };

private:
    struct Halving {
        Side side;
        std::optional<Filling> filling;
    };

    Mesh Build(int detail, Purpose purpose) const;
    void Measure();

    Data source_;
    std::unique_ptr<Modelling::Rig> rig_;
    std::unique_ptr<Modelling::Part> root_;
    Traits traits_;
    struct Level {
        std::shared_ptr<Mesh> mesh;  ///< Levels that come out alike share one.
        int lastFrame = 0;           ///< In which it was last asked for.
    };

    std::map<std::pair<int, Purpose>, Level> meshes_;
    std::optional<Halving> halving_;  ///< Set in a half.
    std::map<Side, AssetRef<Model>> halves_;
    Bounds bounds_;
    std::vector<Bounds> boneBounds_;
};
