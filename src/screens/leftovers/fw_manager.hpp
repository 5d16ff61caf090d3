#pragma once

#include "engine/scene/component.hpp"

namespace engine {
class Label;
}

struct TestConfig {
    bool TestBoolean = false;
    int TestInt = 0;
    std::string TestString;

    RECORD(TestConfig, TestBoolean, TestInt, TestString)
};

namespace Game {

/// Shows the remote `TestConfig` on a label, to prove that remote configuration arrives.
class FwManager : public engine::Component {
public:
    REFLECT(FwManager, engine::Component)

    engine::Handle<engine::Label> ConfigText;

private:
    void OnStart() override;
    void CheckFwConfigInfo() const;
};

}  // namespace Game
