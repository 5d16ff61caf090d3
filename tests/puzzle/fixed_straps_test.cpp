#include "puzzle/level/fixed_straps.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace {

using namespace engine;

struct Part {
    Bounds box;
    std::string color;
};

std::vector<Part> PartsOf(const Json& model) {
    std::vector<Part> parts;
    for (const Json& part : model.At("parts").Items()) {
        const auto vector = [&](const char* key) {
            const auto& items = part.At(key).Items();
            return Vec3(items[0].AsFloat(), items[1].AsFloat(), items[2].AsFloat());
        };
        const Vec3 half = vector("box") / 2.0F;
        parts.push_back({{vector("at") - half, vector("at") + half}, part.At("color").AsString()});
    }
    return parts;
}

/// The top of the item's cubes over a point of the floor, or its base where it has none.
float TopAt(const std::vector<Int3>& cubes, float x, float z) {
    float top = -0.5F;
    for (const Int3 cube : cubes) {
        if (std::abs(x - static_cast<float>(cube.x)) <= 0.5F && std::abs(z - static_cast<float>(cube.z)) <= 0.5F)
            top = std::max(top, static_cast<float>(cube.y) + 0.5F);
    }
    return top;
}

Bounds BoxOf(const std::vector<Int3>& cubes, float inset) {
    Bounds box;
    for (const Int3 cube : cubes) {
        box.Include(Vec3(cube) - Vec3(0.5F - inset, 0.5F, 0.5F - inset));
        box.Include(Vec3(cube) + Vec3(0.5F - inset, 0.5F - inset, 0.5F - inset));
    }
    return box;
}

struct Shape {
    const char* name;
    std::vector<Int3> cubes;
};

// A strap lies on what it is strapped over: it never floats over a lower step or a gap, never reaches into the
// neighbouring cells, and comes down to the base at the front and at the back, with a buckle where the camera sees it.
TEST(FixedStraps, EachStrapHugsTheItemsStepsAndComesDownToItsBaseFrontAndBack) {
    const std::vector<Shape> shapes{
        {"one cube", {{0, 0, 0}}},
        {"a low wide carpet", {{0, 0, 0}, {1, 0, 0}, {2, 0, 0}}},
        {"a giraffe, tall at one side", {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {0, 2, 0}}},
        {"stepped front to back", {{0, 0, 0}, {0, 0, 1}, {0, 1, 1}, {1, 0, 0}, {1, 0, 1}, {1, 1, 1}}},
        {"a gap in the middle", {{0, 0, 0}, {0, 1, 0}, {0, 0, 2}, {0, 1, 2}}},
    };
    for (const Shape& shape : shapes) {
        SCOPED_TRACE(shape.name);
        // The model falls a little short of its cubes' faces, as most do.
        const Bounds body = BoxOf(shape.cubes, 0.05F);
        const std::vector<Part> parts = PartsOf(StrapsModel(shape.cubes, body));
        ASSERT_FALSE(parts.empty());
        const Bounds cells = BoxOf(shape.cubes, 0);
        int feet = 0;
        int buckles = 0;
        for (const Part& part : parts) {
            // What stands before the front or behind the back lies against the end cells.
            const Vec3 middle = glm::clamp(part.box.Center(), cells.min + 0.01F, cells.max - 0.01F);
            EXPECT_LE(part.box.min.y, std::min(TopAt(shape.cubes, middle.x, middle.z), body.max.y) + 0.1F)
                << "floats at " << middle.x << ", " << middle.y << ", " << middle.z;
            EXPECT_GE(part.box.min.x, cells.min.x - 0.01F);
            EXPECT_LE(part.box.max.x, cells.max.x + 0.01F);
            EXPECT_GE(part.box.min.z, cells.min.z - 0.1F);
            EXPECT_LE(part.box.max.z, cells.max.z + 0.1F);
            EXPECT_GE(part.box.min.y, -0.5F - 0.001F);
            if (part.box.min.y < -0.49F && part.color != "yellow") ++feet;
            if (part.color == "steel" && part.box.min.y > -0.4F && part.box.Center().z < body.min.z) ++buckles;
        }
        const int straps = feet / 2;
        EXPECT_EQ(feet % 2, 0);
        EXPECT_GE(straps, 1);
        EXPECT_EQ(buckles, straps) << "a buckle on the front of each";
    }
}

}  // namespace
