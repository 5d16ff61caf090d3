/*
 * Lays out columns, rows and grids from JSON and compares the resulting edges with boxes worked
 * out by hand. Changes made afterwards get a single Step, so a layout must settle within one
 * frame.
 */
#include "engine/ui/label.hpp"
#include "widget_test.hpp"

namespace engine {
namespace {

class Layouts : public WidgetTest {
protected:
    /// From the middle of the screen: left, bottom, right, top.
    Json Edges(std::string_view name) const {
        const Rect rect = Named(name).WorldRect();
        // Rounding removes float noise so that boxes compare exactly, and adding 0.0F turns a
        // negative zero into a plain one.
        return ToJson(glm::round(Vec4(rect.min - kCentre, rect.max - kCentre)) + 0.0F);
    }
    static Json Box(float left, float bottom, float right, float top) { return ToJson(Vec4(left, bottom, right, top)); }
};

TEST_F(Layouts, NestedLinesFitStretchAndShareInOneFrame) {
    Show(R"({"name": "Column", "rect": {"size": [420, 0], "pivot": "top"},
             "ColumnLayout": {"padding": 10, "spacing": 20, "stretch": true, "fitHeight": true}, "children": [
        {"name": "Head", "rect": {"size": [0, 50]}},
        {"name": "Hidden", "active": false, "rect": {"size": [0, 500]}},
        {"name": "Free", "rect": {"size": [8, 8]}, "LayoutItem": {"ignore": true}},
        {"name": "Row", "RowLayout": {"fitHeight": true, "align": [0, 0]}, "children": [
            {"name": "Icon", "rect": {"size": [100, 80], "pivot": "top-left"}},
            {"name": "Wide", "rect": {"size": [0, 40]}, "LayoutItem": {"flex": 2}},
            {"name": "Slim", "rect": {"size": [0, 40]}, "LayoutItem": {"flex": 1}}]}]})");
    // Height is 10 + 50 + 20 + 80 + 10 = 170, hanging from the top pivot at 0. Hidden and Free add
    // neither size nor spacing.
    EXPECT_EQ(Edges("Column"), Box(-210, -170, 210, 0));
    EXPECT_EQ(Edges("Head"), Box(-200, -60, 200, -10));
    EXPECT_EQ(Edges("Icon"), Box(-200, -160, -100, -80));
    // Icon leaves 300 of the row's 400, which flex 2 and 1 split into 200 and 100.
    EXPECT_EQ(Edges("Wide"), Box(-100, -160, 100, -120));
    EXPECT_EQ(Edges("Slim"), Box(100, -160, 200, -120));
    EXPECT_EQ(Edges("Free"), Box(-4, -89, 4, -81));

    Named("Head").SetActive(false);
    Step();
    EXPECT_EQ(Edges("Row"), Box(-200, -90, 200, -10));
}

TEST_F(Layouts, ARowFollowsTheLengthOfItsText) {
    Show(R"({"name": "Pill", "RowLayout": {"fitWidth": true, "padding": 20}, "children": [
        {"rect": {"size": [0, 80]}, "Label": {"text": "12"}, "LayoutItem": {"preferredWidth": true, "maxWidth": 300}}]})");
    EXPECT_NEAR(Named("Pill").Size().x, Only<Label>().PreferredSize().x + 40, 0.01);
    Only<Label>().text = "a text that is far too long for it";
    Step();
    // The text is held at its maxWidth of 300, plus 20 of padding on both sides.
    EXPECT_NEAR(Named("Pill").Size().x, 340, 0.01);
}

TEST_F(Layouts, AGridWrapsWhereItsRowIsFull) {
    Show(R"({"name": "Grid", "rect": {"size": [250, 0]}, "children": [{"name": "A"}, {"name": "B"}, {"name": "C"}],
             "GridLayout": {"cellSize": [100, 50], "spacing": 20, "fitHeight": true, "fromBottom": true}})");
    EXPECT_EQ(Edges("Grid"), Box(-125, -60, 125, 60));
    // Two cells and a gap take 220 of the 250, and a third would need 340, so C wraps. The 220 are
    // centred, from -110 to 110, and fromBottom puts the first row lowest.
    EXPECT_EQ(Edges("B"), Box(10, -60, 110, -10));
    EXPECT_EQ(Edges("C"), Box(-110, 10, -10, 60));
}

}  // namespace
}  // namespace engine
