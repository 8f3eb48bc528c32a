#include "engine/render/ModelBatch.h"

#include "engine/render/Renderer.h"
#include "engine/render/gl/Gl.h"
#include "engine/render/gl/Shader.h"

namespace {

/// A copy is drawn finer than it needs to be, to save a call, while that wastes no more triangles than this.
constexpr int kTrianglesWorthACall = 400;

bool IsMirrored(const ModelDraw& draw) { return glm::determinant(glm::mat3(draw.toWorld)) < 0; }

/// Equal for draws that one call can serve.
auto Kind(const ModelDraw& draw, Model::Purpose purpose) {
    const Renderer& renderer = *draw.renderer;
    const void* look = nullptr;
    if (!draw.pose.empty())
        look = &draw;
    else if (purpose == Model::Purpose::Picture && draw.model->UsesMaterial())
        look = renderer.overrides.IsEmpty() ? static_cast<const void*>(renderer.material.get()) : &renderer;
    // Faded copies are drawn apart from solid ones, and each with the others of its own piece.
    const Component* whole = purpose == Model::Purpose::Picture ? draw.whole : nullptr;
    return std::tuple(draw.model, look, IsMirrored(draw), whole);
}

}  // namespace

int ModelBatch::DetailFor(const ModelDraw& draw, float metres) {
    const Mat4& matrix = draw.toWorld;
    const float scale =
        std::sqrt(std::max({SquaredLength(matrix[0]), SquaredLength(matrix[1]), SquaredLength(matrix[2])}));
    return Model::DetailFor(metres / (scale * draw.detail));
}

std::vector<ModelBatch> ModelBatch::Gather(std::vector<Entry> entries, Model::Purpose purpose) {
    // Kinds keep the order in which they came, so that a picture never depends on addresses.
    std::map<std::pair<decltype(Kind(*entries[0].draw, purpose)), unsigned>, std::vector<Entry>> byKind;
    std::vector<std::vector<Entry>*> kinds;
    for (const Entry& entry : entries) {
        std::vector<Entry>& kind = byKind[{Kind(*entry.draw, purpose), entry.options}];
        if (kind.empty()) kinds.push_back(&kind);
        kind.push_back(entry);
    }
    entries.clear();
    for (std::vector<Entry>* kind : kinds) {
        std::ranges::stable_sort(*kind, {}, &Entry::detail);
        entries.insert(entries.end(), kind->begin(), kind->end());
    }
    return GatherInOrder(entries, purpose);
}

std::vector<ModelBatch> ModelBatch::GatherInOrder(std::span<const Entry> entries, Model::Purpose purpose) {
    std::vector<ModelBatch> batches;
    int wasted = 0;
    for (const auto& [draw, detail, options] : entries) {
        Mesh& mesh = draw->model->GetMesh(detail, purpose);
        const bool isAlike = !batches.empty() && batches.back().options == options &&
                             Kind(batches.back().First(), purpose) == Kind(*draw, purpose);
        const int excess = isAlike ? batches.back().mesh->TriangleCount() - mesh.TriangleCount() : -1;
        if (excess < 0 || (wasted += excess) > kTrianglesWorthACall) {
            batches.push_back({&mesh, {}, options});
            wasted = 0;
        }
        batches.back().draws.push_back(draw);
    }
    return batches;
}

void ModelBatch::Draw(Shader& shader, Mesh::Part part) const {
    if (IsSkinned()) {
        std::vector<Vec4> rows;
        for (const Mat4& matrix : First().pose)
            for (int row = 0; row < 3; ++row) rows.push_back(glm::transpose(matrix)[row]);
        shader.Set("uPose", rows);
    }
    std::vector<Mesh::Instance> instances;
    instances.reserve(draws.size());
    for (const ModelDraw* draw : draws)
        instances.push_back({glm::mat3x4(glm::transpose(draw->toWorld)), draw->tint.ToVec4(), draw->flash, draw->glow});
    glFrontFace(IsMirrored(First()) ? GL_CCW : GL_CW);
    mesh->Draw(part, instances);
}
