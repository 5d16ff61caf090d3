#pragma once

#include "engine/scene/scenes.hpp"
#include "foundation/boot/ab_tests_config.hpp"
#include "foundation/singletons/singleton_mb.hpp"

namespace engine {
class Image;
}

/// The boot scene's loader: it waits for the publisher SDK, installs the run's remote records, and opens the first
/// scene behind a progress bar.
class PreLoader : public SingletonMB<PreLoader> {
public:
    REFLECT(PreLoader, SingletonMB<PreLoader>)

    /// The defaults until the boot replaces them, once. All other code only reads them.
    static inline engine::RunLocal<ABTestsConfig> abTestsConfig;
    static inline engine::RunLocal<SkipLevelRVConfig> skipLevelRvConfig;
    /// Raised once, just before the first game scene is revealed.
    static inline engine::RunLocal<engine::Event<>> OnComplete;
    /// A developer's choice of the first scene; when empty the flags choose.
    static inline engine::RunLocal<std::string> requestedScene;

    /// May be absent.
    engine::Handle<engine::Image> ProgressBarFullImage;

private:
    void OnStart() override;
    engine::Routine AwaitSdk();
    void AllowMainSceneToStart();
    void InitializeABTest();
    engine::Routine LoadNextScene(std::string sceneName);

    engine::SceneLoad loadMainSceneOperation;
    /// The SDK has finished initialising, and both records are installed.
    bool BkInit_OK = false;
};
