#pragma once

#include <string>

// The two ways in which the game reaches the player's desktop. Both are services, and both keep to themselves unless
// `Application::interactive` is set.

namespace engine {

class Clipboard {
public:
    std::string Text() const;
    void SetText(std::string text);

private:
    std::string _text;
};

class Browser {
public:
    /// Opens an http or https address, and refuses anything else with a warning. No shell sees it.
    bool Open(const std::string& url);
    const std::string& LastOpened() const { return _lastOpened; }

private:
    std::string _lastOpened;
};

}  // namespace engine
