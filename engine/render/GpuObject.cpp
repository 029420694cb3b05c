/*
 * Makes objects of the graphics driver at once but frees them later, so that an owner may go on a
 * thread without a GL context. Release only queues the kind and id under a mutex, and FreeReleased
 * deletes what is queued. Each object keeps the number of the context it was made in; ForgetAll
 * raises the current number, so ids from before are dropped, not deleted.
 */
#include "engine/render/GpuObject.h"

#include <GLES3/gl3.h>

#include <array>
#include <atomic>
#include <mutex>
#include <vector>

#include "engine/core/Census.h"

namespace engine {
namespace {

std::atomic<uint32_t> currentContext = 1;

// In the order of Kind, whose values index both these names and the counts in alive.
constexpr std::array<const char*, 6> KindNames{"textures", "buffers",      "vertex arrays",
                                               "programs", "framebuffers", "renderbuffers"};

struct ReleasedObjects {
    std::mutex mutex;
    std::vector<std::pair<GpuObject::Kind, GLuint>> objects;
    std::array<size_t, KindNames.size()> alive{};  ///< made for the current context and not yet freed
};

/// Never destroyed: shared resources are still being released while the program exits.
ReleasedObjects& Released() {
    static auto* released = new ReleasedObjects;
    return *released;
}

}  // namespace

unsigned GpuObject::Create(Kind newKind) {
    Release();
    kind = newKind;
    context = currentContext;
    switch (kind) {
        case Kind::Texture: glGenTextures(1, &id); break;
        case Kind::Buffer: glGenBuffers(1, &id); break;
        case Kind::VertexArray: glGenVertexArrays(1, &id); break;
        case Kind::Program: id = glCreateProgram(); break;
        case Kind::Framebuffer: glGenFramebuffers(1, &id); break;
        case Kind::Renderbuffer: glGenRenderbuffers(1, &id); break;
    }
    const std::scoped_lock lock(Released().mutex);
    ++Released().alive[size_t(kind)];
    return id;
}

void GpuObject::Release() {
    if (!id) return;
    const std::scoped_lock lock(Released().mutex);
    // Tested under the lock, so ForgetAll cannot clear the queue between the test and the
    // insertion and leave an old context's id in it.
    if (*this) Released().objects.emplace_back(kind, id);
    id = 0;
}

GpuObject::operator bool() const {
    return id && context == currentContext;
}

void GpuObject::FreeReleased() {
    const std::scoped_lock lock(Released().mutex);
    for (auto [kind, id] : Released().objects) {
        switch (kind) {
            case Kind::Texture: glDeleteTextures(1, &id); break;
            case Kind::Buffer: glDeleteBuffers(1, &id); break;
            case Kind::VertexArray: glDeleteVertexArrays(1, &id); break;
            case Kind::Program: glDeleteProgram(id); break;
            case Kind::Framebuffer: glDeleteFramebuffers(1, &id); break;
            case Kind::Renderbuffer: glDeleteRenderbuffers(1, &id); break;
        }
        // Counted down here and not in Release: an object that waits in the queue still counts as
        // alive.
        --Released().alive[size_t(kind)];
    }
    Released().objects.clear();
}

Census CountGpuObjects() {
    const std::scoped_lock lock(Released().mutex);
    Census counts;
    for (size_t kind = 0; kind < KindNames.size(); ++kind) counts[KindNames[kind]] = Released().alive[kind];
    return counts;
}

void GpuObject::ForgetAll() {
    const std::scoped_lock lock(Released().mutex);
    Released().objects.clear();
    Released().alive = {};
    // Every object made before now tests false, though its Id() stays as it was until Release or
    // Create.
    ++currentContext;
}

}  // namespace engine
