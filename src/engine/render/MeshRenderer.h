#pragma once

#include "engine/render/Bounds.h"
#include "engine/render/Renderer.h"

class Model;

/// Shows a model (docs/models.md). Equal models with one material are drawn together.
class MeshRenderer final : public Renderer {
public:
    bool castsShadow = true;  ///< If the model does.
    float flash = 0;          ///< 0..1, toward plain white.
    float detail = 1;         ///< Below 1, the model is drawn more coarsely than its size calls for.

    static void Describe(Fields<MeshRenderer>& fields);

    const AssetRef<Model>& GetModel() const { return model_; }
    /// Takes the model's material unless it has one. Each bone that the model names is the nearest object of that name,
    /// active or not, and the pose in which the bones stand now is the one in which the model was shaped.
    void SetModel(AssetRef<Model> model);

    /// Where the model's vertices are in the world now. This shapes the model if nothing has yet.
    std::vector<Vec3> WorldPoints() const;

    void Submit(DrawList& list) override;

private:
    struct Bone {
        Ref<SceneObject> object;
        Mat4 fromModel;
    };

    void BindBones();
    /// From the model's space to the world's, for the object itself and then for each bone. Empty without bones.
    std::vector<Mat4> Pose() const;

    AssetRef<Model> model_;
    std::vector<Bone> bones_;
};
