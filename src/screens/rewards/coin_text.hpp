#pragma once

#include <string>

/// An amount as labels show it: the number, and the coin icon after it.
inline std::string CoinText(int amount) { return std::to_string(amount) + " <sprite index=0>"; }
