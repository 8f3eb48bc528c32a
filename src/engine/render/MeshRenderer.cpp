/*
 * Ties a model to the scene: SetModel picks the material and binds the bones, Pose turns the
 * bones' present places into matrices, and Submit and WorldPoints use those for drawing and for
 * framing.
 */
#include "engine/render/MeshRenderer.h"

#include "engine/render/DrawList.h"
#include "engine/render/model/Model.h"
#include "engine/resources/Fields.h"

REGISTER_TYPE(MeshRenderer);

void MeshRenderer::Describe(Fields<MeshRenderer>& fields) {
    fields.Inherit<Renderer>();
    fields.Property<&MeshRenderer::GetModel, &MeshRenderer::SetModel>("model");
    FIELDS(castsShadow, flash, detail);
}

void MeshRenderer::SetModel(AssetRef<Model> model) {
    // Has to run before model_ changes: a material that came from the old model gives way to the
    // new one's, while a different one stays.
    if (!material || (model_ && material == model_->material)) material = model ? model->material : nullptr;
    model_ = std::move(model);
    bones_.clear();
    if (model_) BindBones();
}

// A model with no skeleton near it just stands as it was shaped; one that finds only some of its bones is a mistake.
void MeshRenderer::BindBones() {
    const std::string* missing = nullptr;
    for (const std::string& name : model_->BoneNames()) {
        // At binding, the bone's matrix times fromModel is the object's own matrix, so the model
        // stands unchanged until the bone moves against the object.
        if (SceneObject* bone = Owner().FindNearby(name))
            bones_.push_back({bone, glm::inverse(bone->WorldMatrix()) * Owner().WorldMatrix()});
        else
            missing = &name;
    }
    if (!missing || bones_.empty()) return;
    // Emptied before failing, so that no half-bound skeleton is left behind.
    bones_.clear();
    model_->Source().Fail(fmt::format("there is no bone '{}' near '{}'", *missing, Owner().Path()));
}

std::vector<Mat4> MeshRenderer::Pose() const {
    std::vector<Mat4> pose;
    if (bones_.empty()) return pose;
    pose.push_back(Owner().WorldMatrix());
    // Entry 0 is the object itself, so bone i is at i + 1. A bone that is gone follows the object.
    for (const Bone& bone : bones_) pose.push_back(bone.object ? bone.object->WorldMatrix() * bone.fromModel : pose[0]);
    return pose;
}

std::vector<Vec3> MeshRenderer::WorldPoints() const {
    std::vector<Vec3> points;
    if (!model_) return points;
    const std::vector<Mat4> pose = Pose();
    for (const Mesh::Vertex& vertex : model_->Outline())
        points.push_back(pose.empty() ? Owner().PointToWorld(vertex.position) : vertex.Posed(pose));
    return points;
}

void MeshRenderer::Submit(DrawList& list) {
    // The list gets a bare pointer, so the model has to stay alive until the list has been drawn.
    if (model_) list.AddModel({this, model_.get(), Owner().WorldMatrix(), Pose(), color, flash, castsShadow, detail});
}
