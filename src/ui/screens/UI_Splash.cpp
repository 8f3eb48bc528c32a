/*
 * Switches the splash screen's canvas group and its loading animation by one flag, so that they
 * agree; the animator may be missing.
 */
#include "ui/screens/UI_Splash.h"

#include "engine/animation/Animator.h"
#include "engine/resources/Fields.h"
#include "ui/widgets/CanvasGroupExtension.h"

REGISTER_TYPE(UI_Splash);

void UI_Splash::Describe(Fields<UI_Splash>& fields) {
    fields.Inherit<Panel>();
    FIELDS(splashCanvasGroup, showSplashScreenLoading);
}

void UI_Splash::SetLoading(bool loading) {
    CanvasGroupExtension::SetCanvasGroupActive(*splashCanvasGroup, loading);
    if (animator) animator->SetBool(ANIM_BOOL_ISLOADING, loading);
}
