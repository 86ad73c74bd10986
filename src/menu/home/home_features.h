#pragma once

namespace menu {

class MainMenuController;

/// Adds every feature that lives on the home screen. It runs as the scene is built, once the canvases and the button
/// slots are there and before the start-up sequence.
void AddHomeFeatures(MainMenuController& home);

}  // namespace menu
