#pragma once

#include "frameworks/injection/di_container.hpp"
#include "frameworks/injection/lifecycle.hpp"
#include "frameworks/screens/ui_frame.hpp"

namespace Ostrel::UIFramework::ScreenQueueManager {

class IQueueableTask : public engine::Reflected {
public:
    REFLECT(IQueueableTask, engine::Reflected)

    /// The lower runs first.
    virtual int Priority() const = 0;
    virtual void Execute() = 0;

    engine::Event<IQueueableTask&> OnComplete;
};

/// What `ScreenTask` does, whatever its screen.
class ScreenTaskBase : public IQueueableTask {
public:
    REFLECT(ScreenTaskBase, IQueueableTask)

    int Priority() const override { return _priority; }
    void Execute() override;

protected:
    ScreenTaskBase(const engine::TypeInfo& screenType, int priority, ScreenProperties properties)
        : _screenType(&screenType), _priority(priority), _properties(std::move(properties)) {}

private:
    void OnScreenClosed(UIScreenBase& screen);
    void Complete();

    engine::Handle<UIFrame> _uiFrame;
    const engine::TypeInfo* _screenType;
    int _priority;
    ScreenProperties _properties;
    bool _isWaiting = false;
};

/// Opens a screen, and is done when that has closed or has refused to open.
template <std::derived_from<UIScreenBase> TScreen>
class ScreenTask : public ScreenTaskBase {
public:
    explicit ScreenTask(int priority, ScreenProperties properties = {})
        : ScreenTaskBase(TScreen::Type(), priority, std::move(properties)) {}
};

/// Runs tasks one at a time, by priority and then in the order they came. One that throws is logged and skipped.
class ScreenQueueManager : public engine::Reflected, public InjectionFramework::IInitializable {
public:
    REFLECT(ScreenQueueManager, engine::Reflected)

    /// In milliseconds: the wait before the first task, in which a more urgent one may still arrive.
    static constexpr int ExecutionDelay = 3;

    void Init() override {}
    /// Injects the task and queues it.
    void AddToQueue(std::shared_ptr<IQueueableTask> task);

private:
    void AddSort(std::shared_ptr<IQueueableTask> task);
    void Delay();
    void Next();
    void OnTaskComplete(IQueueableTask& task);

    engine::Handle<InjectionFramework::DiContainer> _diContainer;
    std::vector<std::shared_ptr<IQueueableTask>> _queue;
    std::shared_ptr<IQueueableTask> _inProgress;
};

}  // namespace Ostrel::UIFramework::ScreenQueueManager
