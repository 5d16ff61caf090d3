#include "frameworks/screens/screen_queue.hpp"

#include "engine/core/log.hpp"
#include "engine/core/timers.hpp"

using namespace engine;

DESCRIBE(Ostrel::UIFramework::ScreenQueueManager::IQueueableTask) {}

DESCRIBE(Ostrel::UIFramework::ScreenQueueManager::ScreenTaskBase) { INJECTED(_uiFrame); }

DESCRIBE(Ostrel::UIFramework::ScreenQueueManager::ScreenQueueManager) {
    INJECTED(_diContainer);
    IMPLEMENTS(InjectionFramework::IInitializable);
}

namespace Ostrel::UIFramework::ScreenQueueManager {

void ScreenTaskBase::Execute() {
    _isWaiting = true;
    _uiFrame->OnScreenClosed.Add({this, &ScreenTaskBase::OnScreenClosed});
    _uiFrame->Open(*_screenType, _properties);
    if (!_uiFrame->IsVisible(*_screenType)) Complete();
}

void ScreenTaskBase::OnScreenClosed(UIScreenBase& screen) {
    if (&screen.GetType() == _screenType) Complete();
}

void ScreenTaskBase::Complete() {
    if (!std::exchange(_isWaiting, false)) return;
    _uiFrame->OnScreenClosed.Remove({this, &ScreenTaskBase::OnScreenClosed});
    OnComplete.Raise(*this);
}

void ScreenQueueManager::AddToQueue(std::shared_ptr<IQueueableTask> task) {
    _diContainer->Inject(*task);
    AddSort(std::move(task));
}

void ScreenQueueManager::AddSort(std::shared_ptr<IQueueableTask> task) {
    _queue.push_back(std::move(task));
    std::ranges::stable_sort(_queue, {}, &IQueueableTask::Priority);
    if (!_inProgress && _queue.size() == 1) Delay();
}

void ScreenQueueManager::Delay() {
    Service<Timers>().After(RealSeconds(ExecutionDelay / 1000.0), {this, &ScreenQueueManager::Next});
}

void ScreenQueueManager::Next() {
    if (_queue.empty()) return;
    const std::shared_ptr<IQueueableTask> task = _inProgress = _queue.front();
    _queue.erase(_queue.begin());
    task->OnComplete.Add({this, &ScreenQueueManager::OnTaskComplete});
    if (!Guarded("a queued task", [&] { task->Execute(); })) OnTaskComplete(*task);
}

void ScreenQueueManager::OnTaskComplete(IQueueableTask& task) {
    if (&task != _inProgress.get()) return;
    task.OnComplete.Remove({this, &ScreenQueueManager::OnTaskComplete});
    // The task is still running its own code, so a timer holds on to it until the next frame.
    Service<Timers>().After(NextFrame(), [finished = std::exchange(_inProgress, nullptr)] {});
    Next();
}

}  // namespace Ostrel::UIFramework::ScreenQueueManager
