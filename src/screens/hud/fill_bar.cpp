#include "screens/hud/fill_bar.hpp"

#include "engine/ui/image.hpp"
#include "engine/ui/label.hpp"
#include "engine/ui/text/captions.hpp"
#include "engine/ui/ui_tweens.hpp"

#include <cmath>

using namespace engine;

void ShowFill(Image& fill, Label& share, float ratio, float seconds) {
    TweenFill(fill, ratio, seconds);
    // Rounded down: 79.6 % is not yet the 80 % that finishes a level. The small margin keeps 0.7 from reading 69.
    share.text = Caption("hud.fill_share", static_cast<int>(std::floor(ratio * 100 + 1e-3F)));
}
