#pragma once

#include "base/types.h"

namespace kelm {

/// Owns one GL object. It is empty until first drawn with, and empty again once its context has gone,
/// so resources can be made and dropped with no window open. A copy starts empty.
class GpuObject {
public:
    enum class Kind : u8 { Texture, Framebuffer, Renderbuffer, Buffer, VertexArray, Program };

    GpuObject() = default;
    GpuObject(const GpuObject&) {}
    GpuObject& operator=(const GpuObject&);
    ~GpuObject() { Release(); }

    explicit operator bool() const;
    unsigned Name() const { return m_name; }
    /// Makes a new object in place of the present one and returns its name.
    unsigned Create(Kind kind);
    void Release();

private:
    unsigned m_name = 0;
    u32 m_context = 0;
    Kind m_kind = Kind::Texture;
};

} // namespace kelm
