#include "engine/render/model/Model.h"

#include "engine/render/ReadIfThere.h"
#include "engine/render/model/Cutting.h"
#include "engine/render/model/Part.h"
#include "engine/render/model/Welding.h"
#include "engine/resources/Fields.h"
#include "engine/scene/Time.h"

using namespace Modelling;

REGISTER_TYPE(Model);

namespace {

/// How far each level's surface may stray from the true one, in metres. The steps are small, so that the level
/// chosen for a size on the screen is seldom much finer than it needs to be.
constexpr std::array kTolerances{0.0002f, 0.00037f, 0.0007f, 0.0013f, 0.0025f, 0.0045f,
                                 0.008f,  0.014f,   0.025f,  0.045f,  0.08f};
constexpr int kOutlineDetail = 6;
/// A level that is not drawn for this long gives its memory back: a racer passes most of them for good, and one that
/// swings to and fro keeps those that it swings between.
constexpr int kFramesKeptUnasked = 60;
/// The size of the vertex shader's pose, less the place for no bone.
constexpr size_t kMostBones = 39;

}  // namespace

Model::Model() = default;
Model::~Model() = default;

void Model::ReadData(const Data& data) {
    rig_ = std::make_unique<Rig>();
    root_ = std::make_unique<Part>(data, Style{&traits_}, *rig_, Part::Role::Root);
    if (rig_->bones.size() > kMostBones) data.Fail(fmt::format("a model has at most {} bones", kMostBones));
    ReadIfThere(data, "material", material);
    ReadIfThere(data, "castsShadow", castsShadow);
    ReadIfThere(data, "takesShadows", takesShadows);
    source_ = data;
}

const std::vector<std::string>& Model::BoneNames() const { return rig_->bones; }

int Model::DetailFor(float tolerance) {
    return std::max<int>(0, std::ranges::upper_bound(kTolerances, tolerance) - kTolerances.begin() - 1);
}

Mesh Model::Build(int detail, Purpose purpose) const {
    // However close the eye comes to a large model, it sees little of it so finely.
    constexpr float kFinestShare = 1 / 4000.0f;
    const float finest = bounds_.IsEmpty() ? 0 : 2 * glm::length(bounds_.Extents()) * kFinestShare;
    Shell shell = root_->Build({std::max(kTolerances[detail], finest), purpose == Purpose::Picture});
    if (halving_) {
        for (Face& face : shell) face.chain = 0;
        Cut(shell, halving_->side == Side::Right ? kRight : -kRight, 0, halving_->filling);
    }
    return Weld(shell, *rig_);
}

const AssetRef<Model>& Model::Half(Side side, const std::optional<Filling>& filling) {
    AssetRef<Model>& half = halves_[side];
    if (!half) {
        half = std::make_shared<Model>();
        half->ReadData(source_);
        half->halving_ = {side, filling};
        half->rig_->bones.clear();
    }
    return half;
}

Mesh& Model::GetMesh(int detail, Purpose purpose) {
    const int frame = Time::FrameCount();
    std::erase_if(meshes_, [&](const auto& entry) { return frame - entry.second.lastFrame > kFramesKeptUnasked; });
    Level& level = meshes_[{detail, purpose}];
    level.lastFrame = frame;
    if (level.mesh) return *level.mesh;
    // A shape that is already as fine as it gets comes out the same at several levels.
    auto built = std::make_shared<Mesh>(Build(detail, purpose));
    const auto alike = std::ranges::find_if(meshes_, [&](const auto& entry) {
        return entry.first.second == purpose && entry.second.mesh && entry.second.mesh->Digest() == built->Digest();
    });
    level.mesh = alike != meshes_.end() ? alike->second.mesh : std::move(built);
    return *level.mesh;
}

std::vector<Mesh::Vertex> Model::Outline() const { return Build(kOutlineDetail, Purpose::Shadow).Vertices(); }

void Model::Measure() {
    if (!boneBounds_.empty()) return;
    boneBounds_.resize(rig_->bones.size() + 1);
    const Vec3 margin(2 * kTolerances[kOutlineDetail]);
    for (const Mesh::Vertex& vertex : Outline()) {
        const Bounds around{vertex.position - margin, vertex.position + margin};
        for (Bounds* bounds : {&bounds_, &boneBounds_[vertex.skin.x], &boneBounds_[vertex.skin.y]}) bounds->Add(around);
    }
}

const Bounds& Model::GetBounds() {
    Measure();
    return bounds_;
}

Bounds Model::BoundsIn(std::span<const Mat4> pose) {
    Measure();
    Bounds posed;
    for (size_t i = 0; i < pose.size(); ++i) posed.Add(boneBounds_[i].Transformed(pose[i]));
    return posed;
}
