#include "engine/render/Rendering.h"

#include "engine/input/Screen.h"
#include "engine/render/Backdrop.h"
#include "engine/render/DrawList.h"
#include "engine/render/Icon.h"
#include "engine/render/Painter.h"
#include "engine/render/Renderer.h"
#include "engine/render/Surface.h"
#include "engine/render/Texture.h"
#include "engine/render/gl/Framebuffer.h"
#include "engine/render/gl/Gl.h"
#include "engine/scene/SceneObject.h"
#include "platform/Device.h"

#include <glm/ext/matrix_clip_space.hpp>

namespace {

constexpr Color kBarColor = Color::Hex(0x2B2350);

/// The pixels that are being drawn.
struct Destination {
    glm::ivec2 size;
    bool isFine;
};

/// A frame draws new icons for only so long, so that a screen of them fills in over a few frames rather than stopping
/// the game for as long as they take. A picture taken for its own sake has them all.
void BeginPicture(bool isFrame) {
    constexpr std::chrono::milliseconds kIconTimePerFrame(6);
    Device::Current().RequireGraphics();
    Texture::ReleaseUndrawn();
    GlName::DeleteAbandoned();
    Gl::statistics = {};
    Icon::AllowTime(isFrame ? kIconTimePerFrame : std::chrono::nanoseconds::max());
}

std::optional<SkyColors> BackdropOf(const Camera& camera, const View& view) {
    if (camera.backdrop == Camera::Backdrop::Nothing) return std::nullopt;
    const Color plain = camera.backgroundColor;
    return view.sky.value_or(SkyColors{plain, plain, plain});
}

View ViewOf(const Camera& camera, Destination to) {
    View view(camera, to.size);
    view.isFine = to.isFine;
    return view;
}

/// With what the camera sees, and its shadows drawn, so that they come before the first pixel of the picture that
/// they fall in.
void Fill(DrawList& list, const Camera& camera) {
    const auto isSeen = [&](const Component& component) { return camera.layers.Contains(component.Owner().Layer()); };
    Renderer::All().ForEach([&](Renderer& renderer) {
        if (isSeen(renderer)) Log::Guarded([&] { renderer.Submit(list); });
    });
    Surface::All().ForEach([&](Surface& surface) {
        if (surface.worldSpace && isSeen(surface)) list.AddSurface(surface);
    });
    list.DrawShadows();
}

Framebuffer DrawAlone(const Camera& camera, glm::ivec2 size) {
    DrawList list(ViewOf(camera, {size, true}));
    Fill(list, camera);
    list.backdrop = BackdropOf(camera, list.view);
    Framebuffer framebuffer(size);
    framebuffer.Bind();
    Gl::ClearColor(kClear);
    list.Draw();
    return framebuffer;
}

void DrawTargets() {
    Camera::All().ForEach([](Camera& camera) {
        if (camera.target) DrawAlone(camera, camera.target->Size()).CopyToTexture(camera.target->Upload());
    });
}

/// By depth, from the deepest one that has a backdrop.
std::deque<const Camera*> ScreenCameras() {
    std::deque<const Camera*> cameras;
    Camera::All().ForEach([&](Camera& camera) {
        if (!camera.target) cameras.push_back(&camera);
    });
    std::ranges::stable_sort(cameras, {}, &Camera::depth);
    for (size_t i = cameras.size(); i-- > 1;)
        if (cameras[i]->backdrop != Camera::Backdrop::Nothing) return {cameras.begin() + i, cameras.end()};
    return cameras;
}

std::vector<Surface*> ScreenSurfaces() {
    std::vector<Surface*> surfaces;
    Surface::All().ForEach([&](Surface& surface) {
        if (!surface.worldSpace) surfaces.push_back(&surface);
    });
    std::ranges::stable_sort(surfaces, {}, &Surface::sortingOrder);
    return surfaces;
}

/// Over the whole of the bound framebuffer's viewport.
void DrawScreen(Destination to) {
    std::deque<const Camera*> cameras = ScreenCameras();
    const std::vector<Surface*> surfaces = ScreenSurfaces();
    std::optional<DrawList> next;  // The deepest camera's is made before the first pixel, for its shadows.
    const auto fillNext = [&] { Fill(next.emplace(ViewOf(*cameras.front(), to)), *cameras.front()); };
    if (!cameras.empty()) fillNext();
    // The backdrop covers every pixel that the models leave, so nothing need be cleared first.
    const std::optional<SkyColors> backdrop = next ? BackdropOf(*cameras.front(), next->view) : std::nullopt;
    if (!backdrop)
        Gl::ClearColor(kBarColor);
    else if (!surfaces.empty() && surfaces.front()->sortingOrder < cameras.front()->depth)
        DrawBackdrop(*backdrop, false);  // Under the interface that is painted before the models.
    else
        next->backdrop = backdrop;

    const Vec2 screen = Screen::Size();
    Mat4 screenToClip = glm::ortho(0.0f, screen.x, 0.0f, screen.y);
    screenToClip[2].z = 0;  // However a surface is turned, none of it is too near or too far.
    Painter painter(screenToClip, to.size, false);
    const auto drawCamerasUpTo = [&](int depth) {
        for (; !cameras.empty() && cameras.front()->depth <= depth; cameras.pop_front()) {
            painter.Flush();
            if (!next) fillNext();
            next->Draw();
            next.reset();
        }
    };
    for (Surface* surface : surfaces) {
        drawCamerasUpTo(surface->sortingOrder);
        painter.ResetState();
        Log::Guarded([&] { surface->Paint(painter); });
    }
    drawCamerasUpTo(std::numeric_limits<int>::max());
    painter.Flush();
}

/// Lets the driver work on one frame while the next one is being made, but no further ahead: a software renderer
/// would otherwise keep the triangles of many frames waiting in memory, and show each one later.
void AwaitFrameBeforeLast() {
    static GLsync previous = nullptr;
    if (previous) {
        glClientWaitSync(previous, GL_SYNC_FLUSH_COMMANDS_BIT, GL_TIMEOUT_IGNORED);
        glDeleteSync(previous);
    }
    previous = glFenceSync(GL_SYNC_GPU_COMMANDS_COMPLETE, 0);
}

void DrawScreenInto(const Framebuffer& framebuffer) {
    framebuffer.Bind();
    DrawScreen({framebuffer.Size(), true});
}

}  // namespace

void Rendering::DrawFrame() {
    Device& device = Device::Current();
    if (!device.DrawsFrames()) return;
    BeginPicture(true);
    DrawTargets();

    const glm::ivec2 size = Screen::Size(), corner = Screen::Offset();
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    if (Gl::IsSoftware()) {  // Multisampling would cost it more than all the rest.
        if (size != device.WindowSize()) Gl::ClearColor(kBarColor);
        glViewport(corner.x, corner.y, size.x, size.y);
        DrawScreen({size, false});
    } else {
        Gl::ClearColor(kBarColor);
        [[clang::no_destroy]] static std::optional<Framebuffer> smooth;
        if (!smooth || smooth->Size() != size) smooth.emplace(size);
        DrawScreenInto(*smooth);
        smooth->CopyToWindow(corner);
    }
    device.Present();
    AwaitFrameBeforeLast();
}

Picture Rendering::Capture(int scale) {
    BeginPicture(false);
    DrawTargets();
    const Framebuffer framebuffer(Screen::Size() * std::max(scale, 1));
    DrawScreenInto(framebuffer);
    return framebuffer.Read();
}

Picture Rendering::Capture(const Camera& camera, glm::ivec2 size) {
    BeginPicture(false);
    return DrawAlone(camera, size).Read();
}

const Rendering::Statistics& Rendering::LastStatistics() { return Gl::statistics; }

void Rendering::Finish() {
    if (Device::Current().DrawsFrames()) glFinish();
}
