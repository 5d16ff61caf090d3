/*
 * Deals random nicknames from the front of a shuffled copy, so the asset's own list keeps its
 * order.
 */
#include "screens/race/rivals.hpp"

#include "engine/core/random.hpp"
#include "engine/core/runtime.hpp"

std::vector<std::string> Rivals::DrawNicknames(int count) const {
    std::vector<std::string> deck = nicknames;
    engine::Service<engine::Random>().Shuffle(deck);
    std::vector<std::string> drawn(count);
    // An empty pool leaves the names blank.
    for (std::size_t index = 0; index < drawn.size() && !deck.empty(); ++index)
        drawn[index] = deck[index % deck.size()];
    return drawn;
}
