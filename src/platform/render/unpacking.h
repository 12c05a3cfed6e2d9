#pragma once

#include <memory>

#include "base/types.h"

namespace kelm {

/// A picture file being decoded on one of a few threads of its own, so that whoever needs its pixels later
/// finds them ready. Whoever asks first decodes it: a job still waiting when its pixels are taken is done on
/// the spot.
class Unpacking {
public:
    /// Decodes `file` into RGBA bytes, top row first, unless the pixels decoded ahead and not yet taken would
    /// then pass their budget: the job is then empty, and the picture is best decoded when it is first
    /// needed.
    static Unpacking Start(std::shared_ptr<const Bytes> file, string name, size_t pixelBytes);

    Unpacking() = default;
    Unpacking(Unpacking&& other) noexcept = default;
    Unpacking& operator=(Unpacking&& other) noexcept;
    /// A job that has not begun is dropped; one that is running ends on its own.
    ~Unpacking();

    explicit operator bool() const { return static_cast<bool>(m_job); }
    /// Waits for the pixels and ends the job; throws, naming the file, when it is damaged.
    Bytes Take();
    /// The bytes of pixels decoded ahead and not yet taken or dropped.
    static size_t BytesAhead();

    struct Job;

private:
    void Drop();

    std::shared_ptr<Job> m_job;
};

} // namespace kelm
