#include "engine/ui/paint/painted_pieces.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace engine {
namespace {

// Two owners, a card and its label over it, then a badge elsewhere.
const int kCard = 0;
const int kLabel = 0;
const int kBadge = 0;

PaintedPiece Piece(const int& owner, std::uint64_t look, Rect pixels) {
    return {.owner = &owner, .look = look, .pixels = pixels};
}

const Rect kCardPixels{{0, 0}, {100, 100}};
const Rect kLabelPixels{{10, 10}, {90, 30}};
const Rect kBadgePixels{{200, 200}, {220, 220}};

std::vector<PaintedPiece> Screen() {
    return {Piece(kCard, 1, kCardPixels), Piece(kLabel, 2, kLabelPixels), Piece(kBadge, 3, kBadgePixels)};
}

bool Covers(const std::vector<Rect>& rects, const Rect& pixels) {
    return std::ranges::any_of(rects, [&](const Rect& rect) { return rect.Intersection(pixels) == pixels; });
}

bool Touches(const std::vector<Rect>& rects, const Rect& pixels) {
    return std::ranges::any_of(rects, [&](const Rect& rect) { return !rect.Intersection(pixels).IsEmpty(); });
}

TEST(PaintedPieces, OnlyWhatLooksOtherwiseComesOrGoesOrIsReorderedIsChanged) {
    EXPECT_TRUE(ChangedPixels(Screen(), Screen()).empty());

    // What changes must be told, and the badge, which stays, left alone; and the card when the badge goes.
    struct Case {
        const char* what;
        std::vector<PaintedPiece> after;
        std::vector<Rect> changed;
        Rect kept = kBadgePixels;
    };
    const Rect moved{{10, 40}, {90, 60}};
    const std::vector<Case> cases{
        {"a label that reads otherwise",
         {Piece(kCard, 1, kCardPixels), Piece(kLabel, 9, kLabelPixels), Piece(kBadge, 3, kBadgePixels)},
         {kLabelPixels}},
        {"a label that moves, where it was and where it is",
         {Piece(kCard, 1, kCardPixels), Piece(kLabel, 2, moved), Piece(kBadge, 3, kBadgePixels)},
         {kLabelPixels, moved}},
        {"a badge that goes",
         {Piece(kCard, 1, kCardPixels), Piece(kLabel, 2, kLabelPixels)},
         {kBadgePixels},
         kCardPixels},
        {"the label now under the card, which then covers it",
         {Piece(kLabel, 2, kLabelPixels), Piece(kCard, 1, kCardPixels), Piece(kBadge, 3, kBadgePixels)},
         {kLabelPixels}},
        {"a second piece of the label, as after a flush",
         {Piece(kCard, 1, kCardPixels), Piece(kLabel, 2, kLabelPixels), Piece(kLabel, 2, moved),
          Piece(kBadge, 3, kBadgePixels)},
         {moved}},
    };
    // A shape clipped to a line between two rows of pixel centres, as a page scrolled off the screen leaves it,
    // touches no pixel however it changes.
    const Rect sliver{{-3e-5F, 0}, {0, 900}};
    const Rect between{{10, 20.6F}, {90, 21.4F}};
    for (const Rect& pixels : {sliver, between}) {
        std::vector<PaintedPiece> before = Screen();
        std::vector<PaintedPiece> after = Screen();
        before.push_back(Piece(kBadge, 4, pixels));
        after.push_back(Piece(kBadge, 5, pixels));
        EXPECT_TRUE(ChangedPixels(before, after).empty());
    }
    for (const Case& each : cases) {
        SCOPED_TRACE(each.what);
        for (const auto& changed : {ChangedPixels(Screen(), each.after), ChangedPixels(each.after, Screen())}) {
            for (const Rect& pixels : each.changed) EXPECT_TRUE(Covers(changed, pixels));
            EXPECT_FALSE(Touches(changed, each.kept));
        }
    }
}

}  // namespace
}  // namespace engine
