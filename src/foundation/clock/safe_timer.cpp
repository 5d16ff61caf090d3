/*
 * Measures a countdown by comparing a stored start with Tick's real time, so nothing has to update
 * it. Start sets both, and IsOK latches the end when asked. Stop doesn't pause: time goes on
 * counting from the same start.
 */
#include "foundation/clock/safe_timer.hpp"

#include "engine/core/log.hpp"
#include "foundation/clock/tick.hpp"

#include <algorithm>

namespace ZLib {

void SafeTimer::Init(float duration, float elapsed) {
    if (duration > 0) {
        Start(duration, elapsed);
    } else {
        m_bIsOK = true;
        m_bIsRunning = true;
    }
}

void SafeTimer::Start(float totalTime, float currTime) {
    m_fDurSec = totalTime;
    // With 4 seconds already elapsed out of 10, the start lies 4 seconds back and 6 remain.
    m_fStartSec = Tick::realTime() - std::max(currTime, 0.0F);
    m_bIsOK = false;
    m_bIsRunning = true;
}

void SafeTimer::SetTimeOK() {
    m_bIsOK = true;
    m_bIsRunning = true;
    m_fStartSec = 0;
}

float SafeTimer::Elapsed() const { return Tick::realTime() - m_fStartSec; }

bool SafeTimer::IsOK() {
    // A stopped timer answers false even if it had run out.
    if (!m_bIsRunning) return false;
    m_bIsOK = m_bIsOK || m_fDurSec <= Elapsed();
    return m_bIsOK;
}

float SafeTimer::Percent() const { return m_fDurSec > 0 ? std::clamp(Elapsed() / m_fDurSec, 0.0F, 1.0F) : 1; }

float SafeTimer::SurplusTime() const { return m_bIsRunning ? m_fDurSec - Elapsed() : -1; }

// Overdue and stopped timers both give 0.
float SafeTimer::SurplusTimePercentage() const { return SurplusTime() > 0 ? SurplusTime() / m_fDurSec : 0; }

void SafeTimer::ShowTimeInfo() const { engine::Log::Error("{}    Starting time  duration {}", m_fStartSec, m_fDurSec); }

void SafeTimer::Clear() {
    m_fDurSec = 0;
    m_fStartSec = 0;
    m_bIsOK = false;
    m_bIsRunning = false;
}

void SafeTimer::RecoveryScriptPool() { ScriptPool<SafeTimer>::RecoveryObject(this); }

}  // namespace ZLib
