#pragma once

#include <utility>

/// Owns one object of the driver's. Deletion waits for the next drawing, so an owner may outlive the context.
class GlName {
public:
    enum class Kind { Texture, Buffer, VertexArray, Framebuffer, Renderbuffer };

    GlName() = default;
    explicit GlName(Kind kind);
    GlName(GlName&& other) noexcept : kind_(other.kind_), name_(std::exchange(other.name_, 0)) {}
    GlName& operator=(GlName&& other) noexcept {
        std::swap(kind_, other.kind_);
        std::swap(name_, other.name_);
        return *this;
    }
    ~GlName();

    operator unsigned() const { return name_; }

    static void DeleteAbandoned();

private:
    Kind kind_ = Kind::Texture;
    unsigned name_ = 0;
};
