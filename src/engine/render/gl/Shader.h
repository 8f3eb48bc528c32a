#pragma once

#include "core/Math.h"

#include <map>
#include <span>
#include <string_view>
#include <vector>

/// A pair of GLSL sources, compiled on first use for each set of options that it is used with.
class Shader {
public:
    /// Bit n of a set of options defines the nth of `optionNames`.
    Shader(std::string_view vertexSource, std::string_view fragmentSource,
           std::vector<std::string_view> optionNames = {});

    /// Throws when the driver refuses it.
    void Use(unsigned options = 0);

    // Uniforms of the variant in use, which need not have them. Names must be literals.
    void Set(const char* name, int value);
    void Set(const char* name, float value);
    void Set(const char* name, Vec2 value);
    void Set(const char* name, Vec3 value);
    void Set(const char* name, Vec4 value) { Set(name, std::span(&value, 1)); }
    void Set(const char* name, std::span<const Vec4> values);
    void Set(const char* name, const Mat4& value);

private:
    struct Variant {
        unsigned program = 0;
        std::map<const char*, int> locations;
    };

    unsigned Link(unsigned options) const;
    int Location(const char* name);

    std::string_view vertexSource_, fragmentSource_;
    std::vector<std::string_view> optionNames_;
    std::map<unsigned, Variant> variants_;
    Variant* current_ = nullptr;
};
