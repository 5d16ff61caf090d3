#pragma once

// What may interrupt the player after an item has been set down, once the truck is full enough.

/// Asks for the drop's interstitial if the flags allow one now, and says whether it asked.
bool TryDropInterstitial();
/// Asks for a rating, once ever, in the player's third game.
void TryDropAppRater();
