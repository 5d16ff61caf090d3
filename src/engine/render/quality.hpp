#pragma once

#include <string_view>

namespace engine {

// What one quality level draws.
struct QualityLevel {
    std::string_view name;
    bool coarseMeshes;
    int shadowMapSize;  // 0 draws no shadows
    bool softShadows;   // four reads of the map for one; only on a graphics card, where they are cheap
    bool multisampled;
    // Whether a view that moves, its camera, most of what it shows or a large part of it, has all its samples where
    // it is drawn anew. The software renderer lights every sample, so there such a frame, seen once, has one; the first
    // that changes less has all of them wherever they were left out, so a view that has stopped shows the very picture
    // that it would have.
    bool multisampledWhileMoving = true;
    // Whether a view whose camera moves has all its pixels. In software it is drawn whole at half its width and
    // height with one sample a pixel, and stretched: every pixel changes, and the picture is seen for a frame. The
    // first frame after it from where the camera stopped is drawn whole at its size.
    bool fullSizeWhileMoving = true;

    bool operator==(const QualityLevel&) const = default;
};

// The service that says how much drawing may cost. Neither setting changes the screen that the game sees.
class Quality {
public:
    static constexpr int kLevelCount = 5;

    int Level() const { return _level; }
    // Clamped to the levels there are.
    void SetLevel(int level);
    const QualityLevel& Current() const;
    std::string_view Name() const { return Current().name; }

    // The frame is drawn at this share of its width and height, and stretched.
    float ResolutionFactor() const { return _resolutionFactor; }
    void SetResolutionFactor(float factor);

private:
    int _level = kLevelCount - 1;
    float _resolutionFactor = 1;
};

}  // namespace engine
