#pragma once

#include "engine/core/delegate.hpp"
#include "engine/scene/component.hpp"

#include <any>
#include <string>

/// A window that is loaded by address into the puzzle scene's medium canvas. `UIPanelManager` owns the open ones; a
/// derived class sets `Path` and the two flags in its constructor.
class BaseUIPanel : public engine::Tracked {
public:
    using OpenCallback = engine::Delegate<void(const std::any&)>;

    virtual ~BaseUIPanel() = default;

    /// The callback gets the loaded `Handle<Object>` on a later frame, unless the panel has been closed by then.
    void Open(OpenCallback callback = {});
    /// Only sets the flag: showing and hiding are a derived class's business.
    virtual void Visible(bool visible);
    virtual bool IsCanUpdate() const;
    /// For an owner to call each frame. An override does nothing unless `IsCanUpdate`.
    virtual void OnUpdate() {}
    virtual void OnLateUpdate() {}
    virtual void Clear();
    virtual void Close();

    bool FullScreen() const { return m_bFullScreen; }
    /// Whether it may be shown over a full-screen panel.
    bool CanShowFullScreen() const { return m_bCanShowFullScreen; }
    engine::Handle<engine::Object> getGo() const { return go; }
    /// Moves the object under the medium canvas.
    static void setOriginParent(engine::Object& tar);

    /// The template's address.
    std::string Path;
    /// Set from the request on, while the load still runs.
    bool IsOpened = false;
    bool IsVisible = false;

protected:
    engine::Handle<engine::Object> go;
    bool m_bFullScreen = false;
    bool m_bCanShowFullScreen = false;

private:
    static engine::Routine Load(engine::Handle<BaseUIPanel> panel, std::string address, OpenCallback callback);
};

/// Base of the components that hold a panel's references.
class BaseUIData : public engine::Component {
public:
    REFLECT(BaseUIData, engine::Component)
};
