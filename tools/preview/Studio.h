#pragma once

#include "engine/render/Picture.h"

#include <optional>
#include <string>

/// What to do with each subject.
struct Shoot {
    glm::ivec2 size{0};
    std::vector<Vec2> turns{{12, 25}};  ///< As Framing takes them.
    float zoom = 1;
    std::optional<Vec4> frame;  ///< A ball to fill the picture with, in place of the subject's models.
    std::optional<Vec3> eye;    ///< Puts the camera here, looking at `target`, in place of any framing.
    Vec3 target{0};
    std::optional<float> fieldOfView;
    bool onScreen = false;  ///< Through the subject's own cameras and canvases.
    bool asSprite = false;
    bool noFloor = false;

    std::string state;  ///< For the subject's animator to play.
    std::string trigger;
    std::string method;  ///< Called on the subject's root.
    float after = 0;     ///< Seconds before the first picture.
    int frames = 1;
    float every = 0.1f;
};

/// Places a subject, takes its pictures and removes it again. A subject is a path, or YAML for a template or a sprite.
std::vector<Picture> Photograph(const std::string& subject, const Shoot& shoot);
