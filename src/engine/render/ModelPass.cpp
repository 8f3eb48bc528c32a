#include "engine/render/ModelPass.h"

#include "engine/render/Renderer.h"
#include "engine/render/ToonShader.h"
#include "engine/render/gl/Gl.h"

namespace {

constexpr int kShadowUnit = 1;

Texture* TextureOf(const ModelDraw& draw) {
    const AssetRef<Material>& material = draw.renderer->material;
    return material && draw.model->UsesMaterial() ? material->texture.get() : nullptr;
}

void SetMaterialUniforms(Shader& shader, const ModelDraw& draw) {
    if (!draw.model->UsesMaterial()) return;
    std::array<Vec4, Material::kPaletteSlots> palette;
    for (int slot = 1; Vec4 & color : palette) color = draw.renderer->Value(Material::SlotName(slot++), Vec4(1));
    shader.Set("uPalette", palette);
    shader.Set("uUvOffset", Vec2(draw.renderer->Value("_MainTex")));
    if (Texture* texture = TextureOf(draw)) Gl::BindTexture(texture->Upload(), true);
}

}  // namespace

void ModelPass::DrawSolid(std::span<const ModelDraw* const> draws) {
    // Near things go first, so that little is shaded only to be covered.
    std::vector<ModelBatch::Entry> entries = WithDetail(draws);
    std::ranges::stable_sort(entries, {},
                             [&](const auto& entry) { return view_.DepthOf(entry.draw->bounds.Center()); });
    Gl::SetDepth(Gl::Depth::TestAndWrite);
    Gl::SetBlending(false);
    Gl::SetCulling(GL_BACK);
    for (const ModelBatch& batch : ModelBatch::Gather(std::move(entries), Model::Purpose::Picture))
        Draw(batch, Mesh::Part::Solid);
}

void ModelPass::DrawSeeThrough(std::span<const ModelDraw* const> draws) {
    if (draws.empty()) return;
    preparedOptions_.clear();  // An icon may have been drawn with the same shader meanwhile.
    Gl::SetBlending(true);
    Gl::SetCulling(GL_BACK);
    const std::vector<ModelBatch> batches = ModelBatch::GatherInOrder(WithDetail(draws), Model::Purpose::Picture);
    for (auto batch = batches.begin(); batch != batches.end();) {
        const Component* whole = batch->First().whole;
        if (!whole) {
            Gl::SetDepth(Gl::Depth::Test);
            Draw(*batch++, Mesh::Part::SeeThrough);
            continue;
        }
        // A faded thing is a ghost of its outer skin: where its pieces are nearest is found before any of them is
        // coloured in, so that nothing inside it, and none of its far side, shows through.
        const auto end =
            std::find_if(batch, batches.end(), [&](const ModelBatch& next) { return next.First().whole != whole; });
        Gl::SetDepth(Gl::Depth::Alone);
        for (auto piece = batch; piece != end; ++piece) Draw(*piece, Mesh::Part::Whole);
        Gl::SetDepth(Gl::Depth::Test);
        for (; batch != end; ++batch) Draw(*batch, Mesh::Part::Whole);
    }
}

float ModelPass::DepthOf(const ModelDraw& draw) const {
    return glm::distance(view_.Position(), glm::clamp(view_.Position(), draw.bounds.min, draw.bounds.max));
}

std::vector<ModelBatch::Entry> ModelPass::WithDetail(std::span<const ModelDraw* const> draws) const {
    std::vector<ModelBatch::Entry> entries;
    for (const ModelDraw* draw : draws)
        entries.push_back({draw, ModelBatch::DetailFor(*draw, view_.PixelSize(DepthOf(*draw))), OptionsFor(*draw)});
    return entries;
}

// Every option that a copy can do without is time saved on each of its pixels, so the near copies of a model are not
// drawn with the far ones' haze, nor the far ones with the near ones' shadows.
unsigned ModelPass::OptionsFor(const ModelDraw& draw) const {
    const Bounds& bounds = draw.bounds;
    unsigned options = 0;
    if (!draw.pose.empty()) options |= ToonShader::kSkinned;
    if (TextureOf(draw)) options |= ToonShader::kTextured;
    if (draw.model->HasGloss()) options |= ToonShader::kShiny;
    if (view_.sky && view_.DepthOf(bounds.Center()) + glm::length(bounds.Extents()) > view_.lighting.haze.x)
        options |= ToonShader::kHazy;
    if (shadows_ && draw.model->takesShadows && shadows_->MayDarken(bounds))
        options |= ToonShader::kShadowed | (view_.isFine ? ToonShader::kSoftShadowed : 0);
    return options;
}

void ModelPass::SetViewUniforms(Shader& shader) const {
    constexpr float kOrthographicEyeDistance = 20;
    const Lighting& lighting = view_.lighting;
    shader.Set("uWorldToClip", view_.WorldToClip());
    shader.Set("uEye", view_.IsOrthographic()
                           ? Vec4(-view_.Forward() * kOrthographicEyeDistance / view_.Projection()[1].y, 0)
                           : Vec4(view_.Position(), 1));
    shader.Set("uToSun", Normalized(lighting.toSun));
    // Gloss keeps to the upper left of whatever is seen, where a painter would put it.
    shader.Set("uToGloss", Normalized(view_.Up() - view_.Right() * 0.85f - view_.Forward() * 0.1f));
    shader.Set("uShade", Vec3(lighting.shade.ToVec4()));
    shader.Set("uRim", lighting.rim.ToVec4());
    if (const auto& sky = view_.sky) {
        glm::ivec4 viewport;
        glGetIntegerv(GL_VIEWPORT, &viewport.x);
        shader.Set("uPictureRows", Vec2(viewport.y, 1.0f / viewport.w));
        shader.Set("uSky", std::array{(*sky)[0].ToVec4(), (*sky)[1].ToVec4(), (*sky)[2].ToVec4()});
    }
    shader.Set("uHaze", lighting.haze);
    if (shadows_) {
        shader.Set("uWorldToShadow", Compose(Vec3(0.5f), kNoRotation, Vec3(0.5f)) * shadows_->worldToClip);
        shader.Set("uShadowTexel", shadows_->texel);
        shader.Set("uShadowSpread", 1.0f / shadows_->size);
        shader.Set("uShadowMap", kShadowUnit);
        glActiveTexture(GL_TEXTURE0 + kShadowUnit);
        glBindTexture(GL_TEXTURE_2D, shadows_->texture);
        glActiveTexture(GL_TEXTURE0);
    }
}

void ModelPass::Draw(const ModelBatch& batch, Mesh::Part part) {
    // A flat mesh is lit in its vertices, which saves most of the work on each of its pixels and looks the same.
    constexpr unsigned kLitInPixels = ToonShader::kSkinned | ToonShader::kTextured | ToonShader::kShiny;
    const bool isFlat = part == Mesh::Part::Solid && batch.mesh->IsFlat() && !(batch.options & kLitInPixels);
    const unsigned options = batch.options | (isFlat ? ToonShader::kFlat : 0);
    Shader& shader = ToonShader::Lit();
    shader.Use(options);
    if (preparedOptions_.insert(options).second) SetViewUniforms(shader);
    SetMaterialUniforms(shader, batch.First());
    batch.Draw(shader, part);
}
