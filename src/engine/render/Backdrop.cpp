/*
 * Draws a vertical gradient of three colours over the viewport without any vertex data, since the
 * vertex shader derives each corner from its index.
 */
#include "engine/render/Backdrop.h"

#include "engine/render/gl/Gl.h"
#include "engine/render/gl/Shader.h"

namespace {

// A strip of two quadrilaterals, with one colour to each row of vertices.
constexpr std::string_view kVertexSource = R"(
uniform vec4 uColors[3];
out vec4 vColor;

void main() {
    int row = gl_VertexID / 2;
    vColor = vec4(uColors[row].rgb, 1) * uColors[row].a;
    gl_Position = vec4(gl_VertexID % 2 * 2 - 1, 1 - row, 1, 1);  // As far as the cleared depth.
})";

constexpr std::string_view kFragmentSource = R"(
in vec4 vColor;
out vec4 oColor;

void main() { oColor = vColor; })";

}  // namespace

void DrawBackdrop(const SkyColors& colors, bool behindModels) {
    static Shader shader(kVertexSource, kFragmentSource);
    shader.Use();
    shader.Set("uColors", std::array{colors[0].ToVec4(), colors[1].ToVec4(), colors[2].ToVec4()});
    Gl::SetDepth(behindModels ? Gl::Depth::Test : Gl::Depth::Ignore);
    // The shader has already multiplied each colour by its alpha, and the result replaces what was
    // there.
    Gl::SetBlending(false);
    Gl::SetCulling(GL_NONE);
    glBindVertexArray(0);
    // Six indices make three rows, at y 1, 0 and -1; index 5 is in row 2, at x 1.
    glDrawArrays(GL_TRIANGLE_STRIP, 0, 6);
    ++Gl::statistics.drawCalls;
}
