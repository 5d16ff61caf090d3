#pragma once

#include "foundation/pools/script_pool.hpp"

namespace ZLib {

/// A pooled countdown on real time.
class SafeTimer : public BaseScriptPool {
public:
    using BaseScriptPool::Init;
    /// Starts as if `elapsed` seconds had passed already. A duration of 0 or less is over at once.
    void Init(float duration, float elapsed = 0);
    void Start(float totalTime, float currTime = 0);
    void Stop() { m_bIsRunning = false; }
    void Reset() { Start(m_fDurSec); }
    /// Moves the start that much earlier.
    void OnResetStartTime(float time) { m_fStartSec -= time; }
    void SetTimeOK();

    bool IsRunning() const { return m_bIsRunning; }
    /// Whether it has run out. Once true it stays so until the next start.
    bool IsOK();
    float Percent() const;
    /// Seconds left, negative once overdue; -1 when not running.
    float SurplusTime() const;
    float SurplusTimePercentage() const;
    void ShowTimeInfo() const;

    void Clear() override;
    void RecoveryScriptPool() override;

private:
    float Elapsed() const;

    float m_fDurSec = 0;
    float m_fStartSec = 0;
    bool m_bIsOK = false;
    bool m_bIsRunning = false;
};

}  // namespace ZLib
