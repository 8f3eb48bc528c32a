#include "foundation/SceneLoader.h"

#include "engine/resources/Fields.h"
#include "engine/scene/Scene.h"
#include "ui/screens/UI_Splash.h"

namespace {

constexpr int kGameScene = 1;

}  // namespace

REGISTER_TYPE(SceneLoader);

void SceneLoader::Describe(Fields<SceneLoader>& fields) { FIELDS(splashScreen); }

Routine SceneLoader::LoadGame() {
    splashScreen->Owner().SetActive(true);
    co_await Scene::LoadAsync(kGameScene);
    splashScreen->HideLoadingScreen();
    splashScreen->Owner().Destroy();
}
