#pragma once

namespace kelm::test {

/// Starts the bundle accessor as the title does, on a bundle list that names nothing and a manifest that
/// lists nothing, so that every asset comes from the mounted content. The start reads them in the frames to
/// come.
void BeginBundlesOnMountedContent();
/// The same, and returns once the start has ended, after the frames that it takes; throws if it fails.
void StartBundlesOnMountedContent();

} // namespace kelm::test
