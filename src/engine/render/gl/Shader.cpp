/*
 * Keeps one program for each set of options and links it when that set is first used. Use chooses
 * the current variant, and the setters then write uniforms to it, so Use has to come before them.
 * Locations are looked up once per variant and remembered.
 */
#include "engine/render/gl/Shader.h"

#include "engine/render/gl/Gl.h"

#include <fmt/format.h>

namespace {

void Attach(GLuint program, GLenum stage, const std::string& source) {
    const GLuint shader = glCreateShader(stage);
    const char* text = source.c_str();
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);
    GLint compiled = 0;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
    if (!compiled) {
        char log[1024];
        glGetShaderInfoLog(shader, sizeof log, nullptr, log);
        throw std::runtime_error(fmt::format("The graphics driver cannot compile a shader: {}", log));
    }
    glAttachShader(program, shader);
    // Only marks the shader: it lives on for as long as it is attached to the program.
    glDeleteShader(shader);
}

}  // namespace

Shader::Shader(std::string_view vertexSource, std::string_view fragmentSource,
               std::vector<std::string_view> optionNames)
    : vertexSource_(vertexSource), fragmentSource_(fragmentSource), optionNames_(std::move(optionNames)) {}

void Shader::Use(unsigned options) {
    // The pointer stays valid while variants are added, because a std::map does not move its
    // elements. When Link throws, the program stays 0 and the next use tries again.
    current_ = &variants_[options];
    if (!current_->program) current_->program = Link(options);
    glUseProgram(current_->program);
}

unsigned Shader::Link(unsigned options) const {
    // GLSL wants the version before anything else, so the sources must not bring their own.
    // Options of 5 define the first and the third name, for both stages alike.
    std::string preamble = "#version 300 es\nprecision highp float;\n";
    for (size_t bit = 0; bit < optionNames_.size(); ++bit)
        if (options >> bit & 1) preamble += fmt::format("#define {}\n", optionNames_[bit]);

    const GLuint program = glCreateProgram();
    Attach(program, GL_VERTEX_SHADER, preamble + std::string(vertexSource_));
    Attach(program, GL_FRAGMENT_SHADER, preamble + std::string(fragmentSource_));
    glLinkProgram(program);
    GLint linked = 0;
    glGetProgramiv(program, GL_LINK_STATUS, &linked);
    // The driver would keep what it compiles with, megabytes of it, for the whole run; making it again for the next
    // variant takes a few milliseconds.
    glReleaseShaderCompiler();
    if (linked) return program;
    char log[1024];
    glGetProgramInfoLog(program, sizeof log, nullptr, log);
    throw std::runtime_error(fmt::format("The graphics driver cannot link a shader: {}", log));
}

int Shader::Location(const char* name) {
    // The key is the address and not the text, which makes the search cheap but needs names that
    // stay where they are. The same text at two addresses merely takes two entries. A missing
    // uniform is remembered as -1, which glUniform calls ignore.
    const auto [entry, isNew] = current_->locations.try_emplace(name);
    if (isNew) entry->second = glGetUniformLocation(current_->program, name);
    return entry->second;
}

void Shader::Set(const char* name, int value) { glUniform1i(Location(name), value); }
void Shader::Set(const char* name, float value) { glUniform1f(Location(name), value); }
void Shader::Set(const char* name, Vec2 value) { glUniform2fv(Location(name), 1, &value.x); }
void Shader::Set(const char* name, Vec3 value) { glUniform3fv(Location(name), 1, &value.x); }
void Shader::Set(const char* name, std::span<const Vec4> values) {
    // Reads the first element, so the span must not be empty.
    glUniform4fv(Location(name), values.size(), &values[0].x);
}
// glm stores column after column, as OpenGL does, so nothing is transposed.
void Shader::Set(const char* name, const Mat4& value) { glUniformMatrix4fv(Location(name), 1, false, &value[0].x); }
