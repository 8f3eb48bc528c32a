#pragma once

#include "engine/render/Picture.h"

class Camera;

/// Draws the scene. A picture is made in this order:
///
///   - the cameras that have a target;
///   - the backdrop of the deepest camera that has one, which hides the cameras below it but no surface;
///   - the cameras and the screen surfaces by depth, a camera before a surface of the same depth.
///
/// So with the game's camera at depth 0, a canvas at -10 covers the sky and stands behind the bean.
namespace Rendering {

/// What the last picture took.
struct Statistics {
    int drawCalls = 0;
    int triangles = 0;
};

/// For the frame loop. Does nothing unless the device draws its frames.
void DrawFrame();

/// The screen as it stands now, without side bars, multisampled, at `scale` times its size.
Picture Capture(int scale = 1);
/// What one camera sees, enabled or not, at any size. Where it has no backdrop the picture is clear.
Picture Capture(const Camera& camera, glm::ivec2 size);

const Statistics& LastStatistics();

/// Waits until the graphics driver has drawn all that it was given, which a software one may still be doing on
/// threads of its own after a frame seems done.
void Finish();

}  // namespace Rendering
