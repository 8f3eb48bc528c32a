#pragma once

#include "engine/render/ModelDraw.h"
#include "engine/render/model/Model.h"

class Shader;

/// Copies of one mesh that a single call draws.
struct ModelBatch {
    struct Entry {
        const ModelDraw* draw;
        int detail;
        unsigned options = 0;  ///< Of the shader, which copies have to share to be drawn together.
    };

    Mesh* mesh;
    std::vector<const ModelDraw*> draws;
    unsigned options = 0;

    /// The coarsest level of detail whose faults stay below so many metres in the world.
    static int DetailFor(const ModelDraw& draw, float metres);
    /// Into as few batches as can be, in any order.
    static std::vector<ModelBatch> Gather(std::vector<Entry> entries, Model::Purpose purpose);
    /// Joins neighbours only.
    static std::vector<ModelBatch> GatherInOrder(std::span<const Entry> entries, Model::Purpose purpose);

    const ModelDraw& First() const { return *draws.front(); }
    bool IsSkinned() const { return !First().pose.empty(); }
    /// With a shader of ToonShader's that is in use.
    void Draw(Shader& shader, Mesh::Part part) const;
};
