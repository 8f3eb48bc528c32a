/*
 * Runs one launch of the game from start-up through its frames to shutdown. RunFrame waits for the
 * device, passes its events to the Handle overloads, which update the flags below or hand the
 * input on, and then plays a frame unless paused or asked to quit. PlayFrame fixes the order in
 * which input, physics, ticks, animation, layout and drawing follow each other.
 */
#include "engine/Application.h"

#include "core/Random.h"
#include "engine/animation/Animator.h"
#include "engine/audio/Audio.h"
#include "engine/canvas/Canvas.h"
#include "engine/canvas/PointerHandler.h"
#include "engine/input/Input.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/render/Rendering.h"
#include "engine/resources/Resources.h"
#include "engine/scene/Scene.h"
#include "platform/Device.h"
#include "platform/PreferenceStore.h"

#include <malloc.h>

namespace {

Application::Options launch;
int targetFrameRate = 60;
bool paused = false, focused = true, quitRequested = false, quitting = false;

/// A software rasteriser allocates and frees megabytes every frame; handing them back to the system each time is slow.
void KeepFreedMemory() {
    // Up to 64 MiB of free memory stays at the top of the heap, and blocks under 16 MiB come from
    // the heap instead of mappings of their own, which would go back to the system on every free.
    mallopt(M_TRIM_THRESHOLD, 64 << 20);
    mallopt(M_MMAP_THRESHOLD, 16 << 20);
}

std::vector<std::filesystem::path> ResourceFolders() {
    std::vector folders{ProgramFolder().parent_path() / "Assets/Resources", ProgramFolder() / "Baked"};
    if (!launch.overlay.empty()) folders.insert(folders.begin(), launch.overlay);
    return folders;
}

void Handle(const auto& input) { Input::Receive(input); }

void Handle(const PauseEvent& event) {
    // A repeated event stops here, so components hear only of real changes.
    if (std::exchange(paused, event.paused) == event.paused) return;
    if (paused) Input::Interrupt();
    Audio::SetPaused(paused);
    Scene::Broadcast([](Component& component) { component.OnAppPaused(paused); });
}

void Handle(const FocusEvent& event) {
    if (std::exchange(focused, event.focused) == event.focused) return;
    if (!focused) Input::Interrupt();
    Scene::Broadcast([](Component& component) { component.OnAppFocusChanged(focused); });
}

void Handle(const QuitEvent&) { quitRequested = true; }

void RunPhysicsSteps() {
    PhysicsWorld::BeginFrame();
    while (Time::NextPhysicsStep()) {
        Scene::RunPhysicsTicks();
        PhysicsWorld::Step();
        Routines::Resume(Wait::Phase::AfterPhysicsStep);
    }
    PhysicsWorld::Interpolate();
}

void PlayFrame(double realSeconds) {
    Time::BeginFrame(realSeconds);
    Input::BeginFrame();

    Scene::RunFirstFrames();
    PointerHandler::DispatchTouches();
    RunPhysicsSteps();
    Scene::RunTicks();
    Routines::Resume(Wait::Phase::AfterTick);
    // Poses come after the ticks that may steer the animators and before the late ticks, which can
    // build on them; layout and drawing then see the result.
    Animator::AdvanceAll();
    Scene::RunLateTicks();
    Canvas::LayOutAll();
    Rendering::DrawFrame();

    Routines::Resume(Wait::Phase::EndOfFrame);
    Audio::Update();
    Object::DestroyDue();
    Resources::EndFrame();
}

}  // namespace

void Application::Start(const Options& options) {
    // Stored first, since ResourceFolders reads the overlay from it.
    launch = options;
    KeepFreedMemory();
    Random = RandomStream(options.seed);
    Resources::SetFolders(ResourceFolders());
    PreferenceStore::Open(Device::Current().info.dataFolder);
    Audio::Open();

    if (options.loadFirstScene) Scene::Load(0);
}

bool Application::RunFrame() {
    Device& device = Device::Current();
    const double realSeconds = device.AwaitFrame(targetFrameRate);
    for (const DeviceEvent& event : device.TakeEvents(paused))
        std::visit([](const auto& happened) { Handle(happened); }, event);
    // Tested after the events, so a pause or quit that has just arrived already holds back this
    // frame.
    if (!paused && !quitRequested) PlayFrame(realSeconds);
    return !std::exchange(quitRequested, false);
}

void Application::Stop() {
    quitting = true;
    Scene::Broadcast([](Component& component) { component.OnAppQuitting(); });
    // Flushed after the components' quitting callbacks, so what they store there is included; the
    // store closes only after the scene is cleared.
    PreferenceStore::Flush();

    Scene::Clear();
    Audio::Close();
    Resources::ReleaseUnused();
    Object::DestroyDue();
    PreferenceStore::Close();
}

void Application::Quit() { quitRequested = true; }
bool Application::IsQuitting() { return quitting; }
bool Application::HasFocus() { return focused; }
bool Application::IsDeveloper() { return launch.developer; }
int Application::TargetFrameRate() { return targetFrameRate; }
void Application::SetTargetFrameRate(int framesPerSecond) { targetFrameRate = framesPerSecond; }
