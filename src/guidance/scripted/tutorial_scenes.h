#pragma once

namespace guidance {

/// Registers a scene for each file in assets/tutorials/. One that cannot be read is logged and left out, so that its
/// level is played in the restaurant's own scene.
void RegisterTutorialScenes();

}  // namespace guidance
