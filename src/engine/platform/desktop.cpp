/*
 * Passes clipboard text and web addresses to SDL when a player is there, and otherwise just
 * remembers them in the service.
 */
#include "engine/platform/desktop.hpp"

#include "engine/core/log.hpp"
#include "engine/core/runtime.hpp"
#include "engine/platform/application.hpp"
#include "engine/platform/uri.hpp"

#include <SDL.h>

#include <memory>

namespace engine {

std::string Clipboard::Text() const {
    if (!Service<Application>().interactive) return _text;
    // SDL allocates this text, so it must go back through `SDL_free`.
    const std::unique_ptr<char, decltype(&SDL_free)> text(SDL_GetClipboardText(), SDL_free);
    return text ? text.get() : "";
}

void Clipboard::SetText(std::string text) {
    _text = std::move(text);
    if (Service<Application>().interactive && SDL_SetClipboardText(_text.c_str()) != 0) {
        Log::Warning("Cannot copy to the clipboard: {}", SDL_GetError());
    }
}

bool Browser::Open(const std::string& url) {
    // Checked before `interactive`, so a scripted run refuses the same addresses.
    if (!Uri::Parse(url)) {
        Log::Warning("Refused to open an address that is not http or https");
        return false;
    }
    if (Service<Application>().interactive && SDL_OpenURL(url.c_str()) != 0) {
        Log::Warning("Cannot open the browser: {}", SDL_GetError());
        return false;
    }
    // Reached without a player too, but not after a failure.
    _lastOpened = url;
    return true;
}

}  // namespace engine
