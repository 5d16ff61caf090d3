/*
 * Registers objects in the project's container, by hand and through installers, and checks what is
 * injected, in which order and for how long. The DESCRIBE blocks name the interfaces a type is
 * filed under and the fields the container fills. When a scene loads, its installer binds, injects
 * and initialises before the scene's objects wake, and its bindings go when the scene does. Each
 * of these steps adds an entry to calls, so their order can be compared as a list.
 */
#include "engine/scene/scenes.hpp"
#include "engine/scene/templates.hpp"
#include "engine/scene/world.hpp"
#include "frameworks/injection/installer.hpp"
#include "frameworks/injection/project_context.hpp"
#include "frameworks/utility/tickable_manager.hpp"
#include "support/engine_test.hpp"

#include <gmock/gmock.h>

using namespace engine;
using namespace Ostrel::InjectionFramework;
using testing::ElementsAre;
using testing::StrEq;
using testing::ThrowsMessage;

namespace {

// The const covers only the holder; the vector behind it is filled and cleared by the tests.
const RunLocal<std::vector<std::string>> calls;

struct IStore {
    INTERFACE(IStore)
    virtual ~IStore() = default;
};

// Its injected field and its interface pass on to Wallet, which is filed under IStore although its
// own description does not name it.
struct BaseStore : Reflected, IStore {
    REFLECT(BaseStore, Reflected)
    Handle<DiContainer> _diContainer;
};

struct Wallet : BaseStore, IInitializable, IDisposable {
    REFLECT(Wallet, BaseStore)
    void Init() override { calls->emplace_back("init wallet"); }
    void Dispose() override { calls->emplace_back("dispose wallet"); }
};

/// Another kind of store, so that it shares only the interface's key with a wallet.
struct Vault : Reflected, IStore {
    REFLECT(Vault, Reflected)
};

struct Auditor : Reflected {
    REFLECT(Auditor, Reflected)
    std::vector<Handle<IStore>> _stores;
    Handle<Wallet> _spare;
};

struct Shopper : Component, IInitializable {
    REFLECT(Shopper, Component)
    void Init() override { calls->push_back("init " + GetObject().name); }
    // The entry shows whether injection came before waking: without a wallet it reads "wake too
    // early".
    void OnWake() override { calls->push_back((_wallet ? "wake " : "wake too early ") + GetObject().name); }
    Handle<Wallet> _wallet;
};

// Belongs to the project and not to a scene, so what it binds stays when scenes change.
struct RunInstaller : Installer {
    REFLECT(RunInstaller, Installer)
    void Setup() override {
        FromNew<Ostrel::SignalHub::SignalHub>();
        FromNewComponent<Ostrel::Utility::TickableManager::TickableManager>();
    }
};

struct ShopInstaller : Installer {
    REFLECT(ShopInstaller, Installer)
    void Setup() override {
        if (bindsWallet) FromNew<Wallet>();
    }
    void PostSetup() override { calls->emplace_back("post setup"); }
    // Described as a field, so that a scene's JSON can switch the binding off.
    bool bindsWallet = true;
};

DESCRIBE(BaseStore) {
    INJECTED(_diContainer);
    IMPLEMENTS(IStore);
}
DESCRIBE(Wallet) { IMPLEMENTS(IInitializable, IDisposable); }
DESCRIBE(Vault) { IMPLEMENTS(IStore); }
DESCRIBE(Auditor) {
    INJECTED(_stores);
    INJECTED_BY_ID(_spare, "spare");
}
DESCRIBE(Shopper) { INJECTED(_wallet); }
DESCRIBE(RunInstaller) {}
DESCRIBE(ShopInstaller) { FIELDS(bindsWallet); }

class Injection : public EngineTest {
protected:
    void SetUp() override {
        Provide("Assets/Resources/ProjectInstaller.template.json", R"({"RunInstaller": {}})");
        Provide("Assets/Scenes/Empty.scene.json", R"({"children": []})");
    }
    // Takes one or more JSON objects separated by commas. The scene is loaded on return, so no
    // step is needed before checking.
    static void Load(std::string children) {
        Provide("Assets/Scenes/Shop.scene.json", R"({"children": [)" + children + "]}");
        Service<Scenes>().LoadNow("Shop");
    }

    DiContainer& container = ProjectContext::Instance().GetDiContainer();
};

TEST_F(Injection, FilesAnObjectUnderItsClassAndInterfacesButNotItsBase) {
    Wallet first;
    Wallet second;
    container.RegisterInstance(first);
    container.RegisterInstance(second);

    // With two wallets under one key the first registered answers, while the full list keeps both,
    // behind the container itself.
    EXPECT_EQ(container.Get<Wallet>().Get(), &first);
    EXPECT_EQ(container.Get<IStore>().Get(), &first);
    EXPECT_THAT(container.GetAllInstances(), ElementsAre(&container, &first, &second));
    EXPECT_THAT([&] { container.Get<BaseStore>(); },
                ThrowsMessage<NotFoundError>(
                    StrEq("[InjectionFramework] <color=red>BaseStore</color> not found in DiContainer")));

    container.UnregisterInstance(first);
    // Removing an object a second time does nothing, and the second wallet moves up to answer for
    // the key.
    container.UnregisterInstance(first);
    EXPECT_EQ(container.Get<IStore>().Get(), &second);
}

TEST_F(Injection, KeepsRegistrationsWithAnIdApart) {
    Wallet named;
    Wallet plain;
    container.RegisterInstance(named, "spare");
    container.RegisterInstance(plain);
    // A pair of class and id can be held only once, unlike registrations without an id.
    EXPECT_THROW(container.RegisterInstance(plain, "spare"), std::invalid_argument);
    // Its class is free, but the interface it shares with the wallet is not: it is filed nowhere.
    Vault vault;
    EXPECT_THROW(container.RegisterInstance(vault, "spare"), std::invalid_argument);
    EXPECT_THROW(container.Get<Vault>("spare"), NotFoundError);

    const Handle<Auditor> auditor = container.CreateFromNew<Auditor>();
    // The wallet without an id comes first although it was registered last.
    EXPECT_THAT(auditor->_stores, ElementsAre(Handle<IStore>(&plain), Handle<IStore>(&named)));
    EXPECT_EQ(auditor->_spare.Get(), &named);
    EXPECT_THAT([&] { container.Get<Wallet>("other"); },
                ThrowsMessage<NotFoundError>(StrEq("[InjectionFramework] <color=red>Wallet</color> with "
                                                   "id:<color=red>other</color> not found in DiContainer")));

    container.UnregisterInstance(named, "spare");
    EXPECT_EQ(container.Get<Wallet>().Get(), &plain);
    // No wallet with an id is left, so the message leaves the id out, unlike the one for "other"
    // while "spare" was still filed.
    EXPECT_THAT(
        [&] { container.Get<Wallet>("spare"); },
        ThrowsMessage<NotFoundError>(StrEq("[InjectionFramework] <color=red>Wallet</color> not found in DiContainer")));
}

TEST_F(Injection, NeverHandsOutADestroyedObject) {
    {
        // The wallet dies at the end of this block without being unregistered; its entry must then
        // count as not found.
        Wallet gone;
        container.RegisterInstance(gone);
    }
    Auditor auditor;
    EXPECT_THROW(container.Inject(auditor), NotFoundError);
    EXPECT_EQ(log.TakeErrors("[InjectionFramework] Injection error in <color=orange>Auditor</color>"), 1);
}

TEST_F(Injection, InstallerWiresItsSceneBeforeItWakesAndUnbindsWithIt) {
    // Deep sits below an inactive object: it is still injected, initialised and bound as "deep",
    // but does not wake. The nameless shopper below the installer is not initialised at all. The
    // installer comes second in the list, yet A wakes only after the setup is over.
    Load(R"({"name": "A", "Shopper": {}, "children": [{"name": "Hidden", "active": false, "children": [
                {"name": "Deep", "Binding": {"Id": "deep", "Components": [".:Shopper"]}, "Shopper": {}}]}]},
            {"name": "Installer", "ShopInstaller": {}, "children": [{"active": false, "Shopper": {}}]})");

    // The bound component reaches the queue twice.
    EXPECT_THAT(*calls, ElementsAre("init wallet", "init A", "init Deep", "init Deep", "post setup", "wake A"));
    EXPECT_EQ(container.Get<Wallet>()->_diContainer.Get(), &container);
    EXPECT_EQ(container.Get<Shopper>("deep")->GetObject().name, "Deep");
    EXPECT_TRUE(log.Contains("<color=yellow>RunInstaller</color> setup complete in <color=aqua>Persistent</color>"));
    Step();
    // The installer now carries a name made from its class and stands first in the scene, although
    // the JSON lists it second.
    EXPECT_EQ(Service<World>().ActiveScene().Objects().front()->name, "#ShopInstaller#");

    // This object arrives after the installer has finished, so its AutoInjector has to fetch the
    // wallet before the shopper wakes.
    Provide("Assets/late.template.json", R"({"name": "Late", "Shopper": {}, "AutoInjector": {}})");
    Instantiate("Assets/late.template.json");
    EXPECT_EQ(calls->back(), "wake Late");

    // Replacing the scene disposes of the wallet and takes it out of the container.
    Service<Scenes>().LoadNow("Empty");
    EXPECT_EQ(calls->back(), "dispose wallet");
    EXPECT_THROW(container.Get<Wallet>(), NotFoundError);
    Load(R"({"ShopInstaller": {}})");
    // The project's installer does not run again for the second shop, so there is still one hub.
    EXPECT_EQ(container.GetAll<Ostrel::SignalHub::SignalHub>().size(), 1U);
}

TEST_F(Injection, AMissingBindingEndsTheInstallersWaking) {
    Load(R"({"ShopInstaller": {"bindsWallet": false}}, {"active": false, "Shopper": {}})");
    // The failed injection stops the installer before any Init and before PostSetup, so nothing is
    // recorded.
    EXPECT_THAT(*calls, ElementsAre());
    EXPECT_EQ(log.TakeErrors("Injection error in <color=orange>Shopper</color>"), 1);
    EXPECT_EQ(log.TakeErrors("not found in DiContainer"), 1);
}

TEST_F(Injection, ABoundTickableManagerTicksUntilItIsStopped) {
    using namespace Ostrel::Utility::TickableManager;
    Load(R"({"ShopInstaller": {}})");
    // Drops the entries that loading the scene has left.
    calls->clear();
    const auto hub = container.Get<Ostrel::SignalHub::SignalHub>();
    // Added before the tick listener but heard after it: the order comes from the signals and not
    // from the listeners.
    hub->Get<LateTickSignal>().AddListener(nullptr, [] { calls->emplace_back("late"); });
    hub->Get<TickSignal>().AddListener(nullptr, [] { calls->emplace_back("tick"); });
    Step();
    container.Get<TickableManager>()->StopTicking();
    // After the stop this step adds nothing, so each signal is heard once.
    Step();
    EXPECT_THAT(*calls, ElementsAre("tick", "late"));
}

}  // namespace
