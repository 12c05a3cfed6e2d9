#pragma once

/// Leads a logged-in player through the login bonus, if there is one, to the home screen.
namespace kelm::title::MoveToMenuTask {

void Play();

} // namespace kelm::title::MoveToMenuTask
