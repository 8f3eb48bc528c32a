/*
 * Draws a picture of a template's models into a texture when Upload is first called with time to
 * spare. Draw builds the subject from the description, arranges it, frames the models that still
 * show, draws them through a list of its own and reads the pixels back. Arranging has to come
 * before framing, since hiding, showing and posing change the points that are framed. The time
 * allowance is shared by all icons.
 */
#include "engine/render/Icon.h"

#include "engine/animation/AnimationClip.h"
#include "engine/render/DrawList.h"
#include "engine/render/Framing.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ReadIfThere.h"
#include "engine/render/gl/Framebuffer.h"
#include "engine/render/gl/Gl.h"
#include "engine/resources/Template.h"

#include <glm/ext/matrix_clip_space.hpp>

namespace {

constexpr float kFieldOfView = 20;
constexpr int kOversampling = 3;  ///< Models are made as fine as for a picture this many times larger.
/// Each pixel is the mean of the four that it is drawn as. The driver's multisampling would look the same, but a
/// software driver builds a shader to resolve it with first, which stops the game on the first icon that is shown.
constexpr int kDrawnLarger = 1;
std::chrono::nanoseconds timeLeft = std::chrono::nanoseconds::max();

SceneObject& PartNamed(SceneObject& subject, const std::string& name, const Data& at) {
    SceneObject* part = subject.FindChild(name);
    // Counts on Fail not returning, since a null part would be dereferenced next.
    if (!part) at.Fail(fmt::format("'{}' has no part '{}'", subject.name, name));
    return *part;
}

void StrikePose(SceneObject& subject, const AnimationClip& clip, float time) {
    for (const AnimationClip::Track& track : clip.tracks) {
        const Channel& channel = track.channel;
        if (Object* target = channel.Find(subject))
            channel.Set(*target, channel.FromKey(track.Sample(time), track.relative, channel.Get(*target)));
    }
}

}  // namespace

Icon::Icon(const Data& description) : RenderTexture(ReadOr(description, "size", Vec2(256))), description_(description) {
    description.AllowOnly({"icon", "size", "turn", "zoom", "frame", "show", "hide", "pose", "clip", "time"});
    ReadIfThere(description, "clip", clip_);
    // The template is not built until Draw, so a wrong path is caught here, when the description
    // is read.
    if (const Data& subject = description["icon"]; subject.IsScalar() && !Resources::Locate(subject.AsText() + ".yaml"))
        subject.Fail(fmt::format("there is no model or template '{}'", subject.AsText()));
}

AssetRef<Template> Icon::Subject(const Data& reference) {
    auto subject = std::make_shared<Template>();
    // The path Props/Models/Crate is read as a MeshRenderer with that model, and Props/Crate as a
    // template made from that one. Anything but a scalar is read as the template itself.
    if (reference.IsScalar()) {
        const std::string& path = reference.AsText();
        subject->ReadData(Data::Parse(path.find("Models/") != std::string::npos
                                          ? fmt::format("MeshRenderer: {{model: {}}}", path)
                                          : fmt::format("from: {}", path),
                                      path));
    } else {
        subject->ReadData(reference);
    }
    return subject;
}

unsigned Icon::Upload(int) {
    // The allowance is looked at before drawing, not during it: with 5 ms left, an icon that takes
    // 8 ms is still finished and leaves -3, and the ones after it wait until AllowTime gives more.
    if (name_ || timeLeft <= std::chrono::nanoseconds::zero()) return name_;
    const auto start = std::chrono::steady_clock::now();
    Log::Guarded([&] { Draw(); });
    // The largest value stands for no limit and is never spent.
    if (timeLeft != std::chrono::nanoseconds::max()) timeLeft -= std::chrono::steady_clock::now() - start;
    return name_;
}

void Icon::AllowTime(std::chrono::nanoseconds time) { timeLeft = time; }

void Icon::Arrange(SceneObject& subject) const {
    // Show goes before hide, so a part named in both ends up hidden.
    for (const auto& [key, active] : {std::pair{"show", true}, {"hide", false}})
        if (const Data* names = description_.Find(key))
            for (const Data& name : OneOrMany(*names)) PartNamed(subject, name.AsText(), name).SetActive(active);
    if (clip_) StrikePose(subject, *clip_, ReadOr(description_, "time", 0.0f));
    // Comes after the clip, so that these rotations replace those that the clip gave the same
    // parts.
    if (const Data* pose = description_.Find("pose"))
        for (const Data& bone : pose->Entries())
            PartNamed(subject, bone.Key(), bone).SetLocalRotation(ReadAs<Quat>(bone));
}

std::vector<Vec3> Icon::PointsToFrame(SceneObject& subject) const {
    if (const Data* frame = description_.Find("frame")) return Framing::Ball(ReadAs<Vec4>(*frame));
    std::vector<Vec3> points;
    for (const MeshRenderer* renderer : ShownModels(subject))
        std::ranges::copy(renderer->WorldPoints(), std::back_inserter(points));
    return points;
}

void Icon::Draw() {
    const unsigned texture = RenderTexture::Upload();
    // Held to the end of the method, since this new template has no other owner and the draw list
    // keeps pointers to the subject's renderers.
    const AssetRef<Template> source = Subject(description_["icon"]);
    SceneObject& subject = source->Peek();
    Arrange(subject);

    const float aspect = static_cast<float>(size_.x) / size_.y;
    const Framing framing = Framing::Of(PointsToFrame(subject), ReadOr(description_, "turn", Vec2(8, 15)), kFieldOfView,
                                        aspect, ReadOr(description_, "zoom", 1.0f));
    // For a size of 256, the view is told 768 pixels, which only makes the models finer, while the
    // framebuffer has 512 and is brought down to 256 at the end.
    View view(glm::inverse(Compose(framing.position, framing.rotation, Vec3(1))),
              glm::perspectiveLH_NO(glm::radians(kFieldOfView), aspect, framing.distance / 10, framing.distance * 10),
              size_ * kOversampling);
    view.lighting.toSun = framing.ToSun();
    view.lighting.shadowDistance = 0;  // The map may be in use by the picture that this icon is part of.
    DrawList list(view);
    for (MeshRenderer* renderer : ShownModels(subject)) renderer->Submit(list);

    const FramebufferDetour detour;
    const Framebuffer framebuffer(size_ * (1 << kDrawnLarger), Framebuffer::Sampling::Single);
    framebuffer.Bind();
    Gl::ClearColor(kClear);
    list.Draw();
    // Bound again, because drawing the list may have left another texture bound.
    glBindTexture(GL_TEXTURE_2D, texture);
    FillLevels(framebuffer.ReadRows(), framebuffer.Size(), kDrawnLarger);
}
