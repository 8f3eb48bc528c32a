/*
 * Sets up a small scene around a subject, photographs it and clears it away. Photograph measures
 * the subject, lays a floor, adds a camera and lets Start bring the subject to the wanted moment;
 * it then aims and captures once for each turn at each moment. Sprites take a shorter path, with
 * one object that is both camera and picture. Time advances only through Application::RunFrame, so
 * the turns of one moment show the same instant.
 */
#include "Studio.h"

#include "engine/Application.h"
#include "engine/animation/Animator.h"
#include "engine/effects/SpriteRenderer.h"
#include "engine/render/Camera.h"
#include "engine/render/Framing.h"
#include "engine/render/Icon.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Rendering.h"
#include "engine/resources/Read.h"
#include "engine/resources/Template.h"

namespace {

constexpr float kFramesPerSecond = 60;
constexpr float kPortraitLens = 28, kWideLens = 60;

// The collider is 1 high and centred at -0.5, so its top lies at the floor's own height.
constexpr std::string_view kFloor = R"(
layer: Ground
BoxCollider: {size: [40, 1, 40], center: [0, -0.5, 0]}
children:
  - name: Disc
    MeshRenderer: {model: {cylinder: [1, 0.08], at: [0, -0.04, 0], round: 0.03, color: cream, gloss: 0, castsShadow: false}}
)";

SceneObject& Place(std::string_view yaml) { return Icon::Subject(Data::Parse(std::string(yaml), "subject"))->Place(); }

void RunSeconds(float seconds) {
    // Rounds to whole frames: 0.1 seconds are 6 frames, while 0.005 seconds, or a negative time,
    // run none.
    for (int frame = std::lround(seconds * kFramesPerSecond); frame > 0; --frame) Application::RunFrame();
}

std::vector<Vec3> PointsOf(SceneObject& subject, const Shoot& shoot) {
    std::vector<Vec3> points;
    if (!shoot.frame)
        for (const MeshRenderer* renderer : ShownModels(subject))
            std::ranges::copy(renderer->WorldPoints(), std::back_inserter(points));
    // The ball stands in for the models when a frame is given, and also when the subject shows no
    // points; its default is centred at (0, 1, 0) with radius 2.
    return points.empty() ? Framing::Ball(shoot.frame.value_or(Vec4(0, 1, 0, 2))) : points;
}

SceneObject& PlaceFloorUnder(std::span<const Vec3> points, const Shoot& shoot) {
    Bounds bounds;
    for (const Vec3 point : points) bounds.Add(point);
    SceneObject& floor = Place(kFloor);
    // The floor sinks to the lowest point but never rises above 0: a lowest y of -0.3 puts it at
    // -0.3, one of 0.5 leaves it at 0.
    floor.SetPosition({bounds.Center().x, shoot.frame ? 0 : std::min(bounds.min.y, 0.0f), bounds.Center().z});
    floor.FindChild("Disc")->SetLocalScale(Vec3(glm::length(bounds.Extents()) * 1.1f));
    floor.SetActive(!shoot.noFloor && !shoot.eye);
    return floor;
}

void Start(SceneObject& subject, const Shoot& shoot) {
    // The method is called before the animator is touched and before any frame of this function
    // runs.
    if (!shoot.method.empty() && !subject.CallMethod(shoot.method, {}))
        throw std::runtime_error("There is no such method");
    if (!shoot.state.empty() || !shoot.trigger.empty()) {
        Animator* animator = subject.FindInChildren<Animator>();
        if (!animator) throw std::runtime_error("There is no animator");
        if (!shoot.state.empty()) animator->Play(shoot.state);
        if (!shoot.trigger.empty()) animator->SetTrigger(shoot.trigger);
    }
    // This frame comes on top of `after`: with a state to play and 0.5 seconds, 31 frames run in
    // all.
    if (shoot.onScreen || !shoot.state.empty() || shoot.frames > 1) Application::RunFrame();
    RunSeconds(shoot.after);
}

void Aim(Camera& camera, std::span<const Vec3> points, Vec2 turn, const Shoot& shoot) {
    camera.fieldOfView = shoot.fieldOfView.value_or(shoot.eye ? kWideLens : kPortraitLens);
    // A free camera skips the framing, clip planes and lighting below, and ignores the turn, so
    // several turns give the same view.
    if (shoot.eye) return camera.Owner().SetPose(*shoot.eye, LookRotation(shoot.target - *shoot.eye));

    const float aspect = static_cast<float>(shoot.size.x) / shoot.size.y;
    const Framing framing = Framing::Of(points, turn, camera.fieldOfView, aspect, shoot.zoom * 0.9f);
    // With distance 10 and radius 2, `far` is 16: the near plane lies at 0.5, haze runs from 16 to
    // 32, and the subject, ending at about 12, stays clear of it.
    const float far = framing.distance + 3 * framing.radius;
    camera.Owner().SetPose(framing.position, framing.rotation);
    camera.nearClip = framing.distance / 20;
    camera.farClip = 2 * far;
    camera.lighting = {.toSun = framing.ToSun(), .shadowDistance = far, .haze = {far, 2 * far}};
}

Picture PhotographSprite(const std::string& subject, const Shoot& shoot) {
    // Camera and sprite share one object and thus one depth, so the near plane has to lie behind
    // the camera for the sprite to be drawn.
    SceneObject& easel =
        Place("{Camera: {orthographic: true, orthographicSize: 0.5, nearClip: -1}, SpriteRenderer: {}}");
    SpriteRenderer& renderer = easel.Get<SpriteRenderer>();
    Read(Data::Parse(subject, "subject"), renderer.sprite, nullptr);
    // The longer side becomes 1, which fills the view's height of twice 0.5; a sprite of 200 by
    // 100 becomes 1 by 0.5.
    renderer.size = renderer.sprite->Size() / std::max(renderer.sprite->Size().x, renderer.sprite->Size().y);
    const Picture picture = Rendering::Capture(easel.Get<Camera>(), shoot.size);
    easel.DestroyNow();
    return picture;
}

}  // namespace

std::vector<Picture> Photograph(const std::string& subjectName, const Shoot& shoot) {
    if (shoot.asSprite) return {PhotographSprite(subjectName, shoot)};

    // Held as a Ref because the subject may be destroyed while frames run; the end tests it before
    // destroying it.
    const Ref<SceneObject> subject = Place(subjectName);
    // Measured once, before Start, so the framing holds still across the strip while the subject
    // moves.
    const std::vector<Vec3> points = PointsOf(*subject, shoot);
    SceneObject& floor = PlaceFloorUnder(points, shoot);
    if (shoot.onScreen) floor.SetActive(false);
    Camera& camera = Place("Camera: {enabled: false}").Get<Camera>();
    Start(*subject, shoot);

    std::vector<Picture> pictures;
    for (int frame = 0; frame < shoot.frames; ++frame) {
        // The wait before the first picture was already spent in Start. Three frames with two
        // turns give six pictures, grouped by moment.
        if (frame > 0) RunSeconds(shoot.every);
        for (const Vec2 turn : shoot.turns) {
            Aim(camera, points, turn, shoot);
            pictures.push_back(shoot.onScreen ? Rendering::Capture() : Rendering::Capture(camera, shoot.size));
        }
    }
    if (subject) subject->DestroyNow();
    floor.DestroyNow();
    camera.Owner().DestroyNow();
    return pictures;
}
