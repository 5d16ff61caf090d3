#pragma once

namespace engine {

class Host;

/// Plays the host's run in real time, in its window, until the player closes that or the game quits.
void RunMainLoop(Host& host);

}  // namespace engine
