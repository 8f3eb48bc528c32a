/*
 * Takes the splash screen's first loading state from showSplashScreenLoading on creation, and lets
 * HideLoadingScreen end it, both by way of SetLoading.
 */
#pragma once

#include "ui/panels/Panel.h"

/// Covers the screen while the game's scene loads.
class UI_Splash final : public Panel {
public:
    static constexpr const char* ANIM_BOOL_ISLOADING = "IsLoading";

    Ref<CanvasGroup> splashCanvasGroup;
    bool showSplashScreenLoading = true;

    static void Describe(Fields<UI_Splash>& fields);

    void HideLoadingScreen() { SetLoading(false); }

    void OnCreated() override { SetLoading(showSplashScreenLoading); }

private:
    void SetLoading(bool loading);
};
