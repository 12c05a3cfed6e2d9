#pragma once

namespace kelm {

/// Connects the layers: fills the lists that name everybody, and the events by which a lower layer tells a
/// higher one. Once, before the first scene.
void WireLayers();

} // namespace kelm
