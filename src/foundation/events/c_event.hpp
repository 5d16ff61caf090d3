#pragma once

#include "foundation/events/game_event.hpp"

#include <any>
#include <map>

/// An event that carries named parameters of any type, for `EventCenter::SendEvent`.
class CEvent {
public:
    using Parameters = std::map<std::string, std::any>;

    explicit CEvent(EGameEvent id = EGameEvent::Scene_Clearance) : _eventId(id) {}

    EGameEvent GetEventId() const { return _eventId; }
    void AddParam(const std::string& name, std::any value) { _paramList[name] = std::move(value); }
    /// Empty when there is no such parameter.
    std::any GetParam(const std::string& name) const { return HasParam(name) ? _paramList.at(name) : std::any(); }
    bool HasParam(const std::string& name) const { return _paramList.contains(name); }
    int GetParamCount() const { return static_cast<int>(_paramList.size()); }
    Parameters& GetParamList() { return _paramList; }

private:
    EGameEvent _eventId;
    Parameters _paramList;
};
