/*
 * Swaps the roots in play and runs the frame's passes over their components. Enlist holds a
 * component that has not started in a waiting list; RunFirstFrames marks it Started and enlists it
 * again, now for the ticks that its type declares. The ticking passes walk those shared lists,
 * while Broadcast searches the whole tree.
 */
#include "engine/scene/Scene.h"

#include "engine/Application.h"
#include "engine/ApplicationSettings.h"
#include "engine/resources/Template.h"
#include "engine/resources/Type.h"
#include "engine/scene/LiveList.h"

namespace {

LiveList<Component> awaitingFirstFrame, physicsTickers, tickers, lateTickers;

AssetRef<Template> SceneTemplate(int index) {
    return Resources::Load<Template>(ApplicationSettings::Get().scenes.at(index));
}

}  // namespace

void Scene::Load(int index) {
    // Fetched before anything is destroyed: an index out of range throws here and leaves the scene
    // in play whole.
    const AssetRef<Template> next = SceneTemplate(index);
    // Walks a copy, as destroying a root erases it from roots_.
    for (SceneObject* root : std::vector(roots_))
        if (!root->keep) root->DestroyNow();
    // A scene that arrives after the launch has missed the news of focus.
    for (const Ref<Component> component : next->Place().FindAllInChildren<Component>())
        if (component && component->IsLive() && Application::HasFocus())
            Log::Guarded([&] { component->OnAppFocusChanged(true); });
}

Routine Scene::LoadAsync(int index) {
    co_await EndOfFrame();
    co_await NextFrame();
    const AssetRef<Template> held = SceneTemplate(index);
    co_await NextFrame();
    Load(index);
    co_await NextFrame();  // The new scene has its first frame before anyone is shown it.
}

void Scene::Enlist(Component& component) {
    // Ticks begin only after OnFirstFrame, which enlists it again.
    if (component.age_ != Component::Age::Started) return awaitingFirstFrame.Add(component);
    const Type& type = component.GetType();
    if (type.hasPhysicsTick) physicsTickers.Add(component);
    if (type.hasTick) tickers.Add(component);
    if (type.hasLateTick) lateTickers.Add(component);
}

void Scene::RunFirstFrames() {
    while (awaitingFirstFrame.HasNewcomers()) {
        // Emptied before the walk, so that a component enlisted by a callback lands in the fresh
        // list and has its first frame on the loop's next turn.
        std::exchange(awaitingFirstFrame, {}).ForEach([](Component& component) {
            // A component listed twice is already Started at its second entry, and is passed over.
            if (std::exchange(component.age_, Component::Age::Started) == Component::Age::Started) return;
            Enlist(component);
            Log::Guarded([&] { component.OnFirstFrame(); });
        });
    }
}

void Scene::RunPhysicsTicks() {
    physicsTickers.ForEach([](Component& component) { Log::Guarded([&] { component.PhysicsTick(); }); });
}

void Scene::RunTicks() {
    tickers.ForEach([](Component& component) { Log::Guarded([&] { component.Tick(); }); });
}

void Scene::RunLateTicks() {
    lateTickers.ForEach([](Component& component) { Log::Guarded([&] { component.LateTick(); }); });
}

void Scene::Broadcast(const std::function<void(Component&)>& callback) {
    std::vector<Ref<Component>> all = FindAll<Component>();
    std::ranges::sort(all, {}, [](Ref<Component> component) { return component->Order(); });
    // Tested just before each call, as an earlier callback may have destroyed or deactivated it.
    for (const Ref<Component> component : all)
        if (component && component->Owner().IsActiveInHierarchy()) Log::Guarded([&] { callback(*component); });
}

// Rereads the list at each turn, so roots marked `keep` and those added by a goodbye go too.
void Scene::Clear() {
    while (!roots_.empty()) roots_.back()->DestroyNow();
    Routines::Resume(Wait::Phase::EndOfFrame);
    Object::DestroyDue();
}
