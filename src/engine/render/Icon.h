#pragma once

#include "engine/render/Texture.h"
#include "engine/resources/Data.h"

#include <chrono>

class AnimationClip;
class SceneObject;
class Template;

/// A picture of models on a clear ground, drawn the first time that it is shown, or soon after: until then it names no
/// texture, and what shows it leaves its place empty. See docs/models.md.
/// What it shows is never alive, so drawing one changes nothing in the game.
class Icon final : public RenderTexture {
public:
    explicit Icon(const Data& description);

    /// A template of its own for the path of a template, for one written in place, or for the path of a model,
    /// which is known by being in a folder named Models.
    static AssetRef<Template> Subject(const Data& reference);

    unsigned Upload(int finestLevel = 0) override;
    /// From now on, icons are drawn until this much time has gone on them, and wait after that. The first one is
    /// always drawn, unless the time is none.
    static void AllowTime(std::chrono::nanoseconds time);

private:
    void Arrange(SceneObject& subject) const;
    std::vector<Vec3> PointsToFrame(SceneObject& subject) const;
    void Draw();

    Data description_;
    AssetRef<AnimationClip> clip_;
};
