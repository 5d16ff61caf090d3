#pragma once

#include "engine/core/reflect.hpp"

/// The remote tuning of the quality manager. The lists are indexed by quality level, and memory is in MB.
struct QualityManagerConfig {
    bool enabled = true;
    float monitoringStartDelay = 10;
    float framerateCheckWindowSeconds = 3;
    float idleTimeAfterQualityChange = 3;
    /// The rates above which a frame is fast and below which it is slow, at a target of 60.
    float upperFPSThreshold = 57;
    float lowerFPSThreshold = 25;
    /// The shares of slow and of fast frames above which the level goes down and up.
    float maxFrameRatioUnderLowerThreshold = 0.2F;
    float maxFrameRatioOverUpperThreshold = 0.7F;
    int maxQualityLevel = 4;
    int minQualityLevel = 0;
    bool switchMeshes = false;
    bool switchDuringPlay = false;
    int qualityLevelToSimplify = 1;
    std::vector<int> memoryToInitialQualityLevel{0, 1500, 3500, 4000, 6000};
    std::vector<int> memoryRequirementForUpgradeToQualityLevel{0, 0, 3500, 4000, 6000};
    std::vector<float> screenResolutionforQualitySetting{0.5F, 0.75F, 1, 1, 1};
    bool adjustFrameRate = true;
    std::vector<int> targetFPS{45, 60, 60, 60, 60};

    RECORD(QualityManagerConfig, enabled, monitoringStartDelay, framerateCheckWindowSeconds, idleTimeAfterQualityChange,
           upperFPSThreshold, lowerFPSThreshold, maxFrameRatioUnderLowerThreshold, maxFrameRatioOverUpperThreshold,
           maxQualityLevel, minQualityLevel, switchMeshes, switchDuringPlay, qualityLevelToSimplify,
           memoryToInitialQualityLevel, memoryRequirementForUpgradeToQualityLevel, screenResolutionforQualitySetting,
           adjustFrameRate, targetFPS)
};
