/*
 * Writes three prize counts into their labels; a coin count of zero hides the coin label's parent,
 * any other shows it.
 */
#include "screens/race/lb_gift.hpp"

#include "engine/scene/object.hpp"
#include "engine/ui/label.hpp"

DESCRIBE(LB_Gift) { FIELDS(coins, boom, rocket); }

void LB_Gift::UpdateText(int coinCount, int boomCount, int rocketCount) {
    coins->text = std::to_string(coinCount);
    coins->GetObject().Parent()->SetActive(coinCount != 0);
    boom->text = std::to_string(boomCount);
    rocket->text = std::to_string(rocketCount);
}
