/*
 * Makes a screen from its template when shown, and returns that same object until it is doomed or
 * gone.
 */
#include "publisher/local/overlays.hpp"

#include "engine/scene/templates.hpp"

using namespace engine;

namespace Brelkit::Local {

Object& Overlay::Show() {
    if (!_object || _object->IsDoomed()) {
        _object = Instantiate(_address);
        _object->KeepAcrossScenes();
    }
    return *_object;
}

void Overlay::Hide() {
    if (!_object) return;
    _object->SetActive(false);
    _object->Destroy();
}

}  // namespace Brelkit::Local
