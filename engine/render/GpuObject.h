// Owns one object of the graphics driver on behalf of a resource that may never be drawn.
#pragma once

#include <cstdint>

namespace engine {

/// Empty until the first draw, and empty again once its window has closed. Any thread may destroy it: the driver's
/// object is freed at the start of the next frame. A copy starts empty.
class GpuObject {
public:
    enum class Kind : uint8_t { Texture, Buffer, VertexArray, Program, Framebuffer, Renderbuffer };

    GpuObject() = default;
    GpuObject(const GpuObject&) {}
    GpuObject& operator=(const GpuObject&) = delete;
    ~GpuObject() { Release(); }

    /// Replaces the object by a new one and returns its id. Needs a GL context.
    unsigned Create(Kind newKind);
    void Release();
    unsigned Id() const { return id; }
    explicit operator bool() const;

    static void FreeReleased();
    /// Tells all objects that their context is gone.
    static void ForgetAll();

private:
    unsigned id = 0;
    uint32_t context = 0;
    Kind kind = Kind::Texture;
};

}  // namespace engine
