#pragma once

// Small components that stand between a scene and the platform.

#include "engine/scene/Component.h"

#include <string>

class SuperButton;

/// A link that differs by platform.
class OpenPlatformSpecificURL final : public Component {
public:
    std::string urlIOS;
    std::string urlAndroid;

    static void Describe(Fields<OpenPlatformSpecificURL>& fields);

    void OpenURL() const;
};

/// Makes the back key press a button, whoever else is listening. A screen wants a SpecialInputHandler instead.
class AndroidBackButton final : public Component {
public:
    Ref<SuperButton> superButton;  ///< Optional.

    static void Describe(Fields<AndroidBackButton>& fields);

    void Tick() override;
};

/// Stands for the check on servers' certificates. Here it has nothing to install: every WebRequest validates the
/// certificate and its chain, and offers no way not to.
class AndroidHTTPSWorkaround final : public Component {};
