#pragma once

union SDL_Event;

/// Connects `Input` to a real window. Once a frame, before the frame is played:
///
///     window.PollEvents(WindowInput::Post);
///     WindowInput::UpdateInputMethod();
namespace kelm::WindowInput {

void Post(const SDL_Event& event);
/// Switches the input method on or off, and places it, by `Input::TextArea`.
void UpdateInputMethod();

} // namespace kelm::WindowInput
