// Where the HUD hands over to the meta flow's.

#include "screens/hud/main_ui.hpp"

bool MainUi::IsMetaFlow() { return false; }

void MainUi::ForwardProgressToMetaHud(float /*ratio*/, bool /*isClearance*/, bool /*isCarRoof*/) {}

void MainUi::ShowMetaWinScreen() {}
