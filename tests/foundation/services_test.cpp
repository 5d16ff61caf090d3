/*
 * Covers the shared services of the foundation: data tables, singletons, object pool, sounds,
 * contact triggers, shuffling, dates and quality levels. Subjects that work over time are driven
 * by stepping the frame loop, and what they read at their start, such as memory, preferences or
 * remote settings, is put in place before they are created. Expected errors are taken from the log
 * and counted, so a repeated report fails a test as much as an absent one.
 */
#include "engine/core/frame_loop.hpp"
#include "engine/platform/application.hpp"
#include "engine/platform/device.hpp"
#include "engine/platform/stores.hpp"
#include "engine/render/quality.hpp"
#include "engine/scene/box_collider.hpp"
#include "foundation/clock/date_time.hpp"
#include "foundation/clock/tick.hpp"
#include "foundation/host/contact_trigger_comp.hpp"
#include "foundation/host/game_instance.hpp"
#include "foundation/host/shuffle_extension.hpp"
#include "foundation/pools/scene_object_pool.hpp"
#include "foundation/quality/quality_manager.hpp"
#include "foundation/sound/audio_manager.hpp"
#include "foundation/tables/json_manager.hpp"
#include "publisher/local/remote_config.hpp"
#include "support/engine_test.hpp"

#include <array>
#include <vector>

using namespace engine;
using Zarnik::Quarnel::QualityManager;

namespace {

// The type's name is also the name of its table file, Good.txt here. Ids are strings in the data
// but are looked up by number.
struct Good : JsonBaseData {
    int count = 0;
    RECORD(Good, id, count)
};
struct Malformed : JsonBaseData {
    RECORD(Malformed, id)
};
struct Torn : JsonBaseData {
    RECORD(Torn, id)
};
struct Missing : JsonBaseData {
    RECORD(Missing, id)
};

using Services = EngineTest;

TEST_F(Services, TablesCompleteOnceWhateverIsWrongWithThem) {
    const std::string folder(JsonManager::kLevelDesignDataPath);
    // Of the six rows two are kept: the first 7 and the 2, whose count stays 0. The null and the
    // row without an id are reported as such, the second 7 as a duplicate, and the 5 is skipped
    // for its count.
    Provide(
        folder + "Good.txt",
        R"([{"id":"7","count":1}, null, {"count":2}, {"id":"7","count":3}, {"id":"2"}, {"id":"5","count":"many"}])");
    // Rows are rescued line by line: 1 and 4 can be read alone, 2 breaks off at its count and 3
    // has a stray byte behind it. The list is never closed either.
    Provide(folder + "Malformed.txt", "[{\"id\":\"1\"},\n{\"id\":\"2\",\"count\":\n{\"id\":\"3\"}\xff\n{\"id\":\"4\"}");
    Provide(folder + "Torn.txt", "[{\"id\":");
    auto& tables = JsonManager::instance();
    int completions = 0;
    tables.LoadCallback = [&] { ++completions; };
    tables.AddJson<Good>();
    tables.AddJson<Missing>();
    tables.AddJson<Malformed>();
    tables.AddJson<Torn>();
    Step(5);

    // One completion stands for all four tables together, even though some of them fail.
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(tables.GetJson<Good>(7)->count, 1);
    EXPECT_EQ(tables.GetJsonAllList<Good>().back()->id, "2");
    std::vector<std::string> whole;
    for (const Malformed* row : tables.GetJsonAllList<Malformed>()) whole.push_back(row->id);
    EXPECT_EQ(whole, (std::vector<std::string>{"1", "4"}));
    EXPECT_TRUE(tables.GetJsonAllList<Torn>().empty());
    EXPECT_EQ(log.TakeErrors("Row without an id"), 2);
    EXPECT_EQ(log.TakeErrors("Duplicate id 7"), 1);
    EXPECT_EQ(log.TakeErrors("Malformed.txt"), 3);
    EXPECT_EQ(log.TakeErrors("Torn.txt"), 2);
    EXPECT_EQ(log.TakeErrors("No json data"), 1);
    EXPECT_EQ(tables.GetJson<Good>(5), nullptr);
    EXPECT_EQ(log.TakeErrors(R"(Good.txt is skipped: count: expected a whole number, found a string, in {"id":"5")"),
              1);
    EXPECT_GE(log.TakeErrors("Missing.txt"), 1);
}

TEST_F(Services, ASingletonRefusesASecondUntilItIsDisposed) {
    JsonManager& first = JsonManager::instance();
    EXPECT_THROW(JsonManager(), std::logic_error);
    // Disposing frees the place, so the next call to instance() builds a new manager.
    first.Dispose();
    EXPECT_NE(&JsonManager::instance(), &first);
}

TEST_F(Services, ThePoolParksObjectsWithinItsSizeAndAge) {
    auto& pool = SceneObjectPoolManager::instance();
    pool.SetMaxSize(2);
    pool.SetDestroyDelay(1);
    const std::vector<Handle<Object>> puffs{Object::Create("a"), Object::Create("b"), Object::Create("c")};
    // The pool holds two, so parking c pushes out a, the oldest.
    for (const Handle<Object>& puff : puffs) pool.Recycle("puff", puff);
    // Spawning takes the object parked longest, which is now b.
    EXPECT_EQ(pool.Spawn("puff", nullptr), puffs[1]);
    Step();
    EXPECT_FALSE(puffs[0]);
    EXPECT_FALSE(puffs[2]->IsActiveInHierarchy());

    // Tick joins the frame loop so that Advance drives it and parked objects age.
    Service<FrameLoop>().Add(Phase::Update, &Tick::Update);
    Advance(2);
    // b is in use and outlives the delay of one second; c stayed parked for two and is destroyed.
    EXPECT_TRUE(puffs[1]);
    EXPECT_FALSE(puffs[2]);
}

TEST_F(Services, AOneShotsObjectGoesWhenItsClipEnds) {
    AudioManager::instance().PlayOneAudio("Assets/_Game/Content/Audio/ItemDropped.wav");
    AudioManager::instance().PlayOneAudio("Assets/nothing.wav");
    Step(2);
    const Handle<Object> container = GameInstance::instance().AudioContainer();
    // The clip that cannot be found leaves an error but no object behind.
    EXPECT_EQ(container->ChildCount(), 1);
    EXPECT_TRUE(StepUntil([&] { return container->ChildCount() == 0; }));
    EXPECT_EQ(log.TakeErrors("Could not find audio clip: Assets/nothing.wav"), 1);
}

TEST_F(Services, ATriggerReportsEachContactOnce) {
    const Handle<Object> door = Object::Create("Door");
    const Handle<Object> visitor = Object::Create("Visitor");
    door->Add<BoxCollider>();
    visitor->Add<BoxCollider>();
    std::string contacts;
    door->Add<ContactTriggerComp>()->SetContactTriggerCallback(
        [&](int, bool isEnter, Handle<Object> other) { contacts += (isEnter ? "+" : "-") + other->name; });
    // Three steps in contact give one enter, and the three steps after the move give one exit.
    Step(3);
    visitor->SetPosition({2, 0, 0});
    Step(3);
    EXPECT_EQ(contacts, "+Visitor-Visitor");
}

TEST_F(Services, TheFirstElementTakesPartInEveryShuffleSwap) {
    // The second argument is the number of swaps, so zero and negative values leave the order
    // alone.
    for (const int accuracy : {0, -1}) {
        std::vector<int> list{0, 1, 2, 3};
        ShuffleExtension::Shuffle(list, accuracy);
        EXPECT_EQ(list, (std::vector<int>{0, 1, 2, 3})) << accuracy;
    }
    std::vector<int> single{7};
    ShuffleExtension::Shuffle(single, 5);
    EXPECT_EQ(single, std::vector<int>{7});
    // The partner is drawn at random, hence the repetition. Swapping with index 2 gives 2, 1, 0,
    // 3: the first element names the place where 0 went, so list[list[0]] is 0.
    for (int draw = 0; draw < 20; ++draw) {
        std::array<int, 4> list{0, 1, 2, 3};
        ShuffleExtension::Shuffle(list, 1);
        ASSERT_NE(list[0], 0);
        EXPECT_EQ(list[list[0]], 0) << "one swap with the first element";
    }
}

TEST(Dates, HoldYearOneAndRefuseWhatIsNoDate) {
    EXPECT_EQ(DateTime().ToString(), "0001-01-01T00:00:00");
    // The offset is dropped without converting the time, the fraction is cut to milliseconds, and
    // the extra second crosses into the leap day.
    EXPECT_EQ(DateTime::Parse("2028-02-28T23:59:59.2509+01:00").value().AddSeconds(1).ToString(),
              "2028-02-29T00:00:00.250");
    // A sum beyond the calendar stops at its last millisecond.
    EXPECT_EQ(DateTime().AddSeconds(1e30).ToString(), "9999-12-31T23:59:59.999");
    // 2027 has no leap day, there is no year 0, and hour 24 is refused.
    for (const char* text : {"", "2027-02-29T00:00:00", "0000-01-01T00:00:00", "2027-01-01T24:00:00", "yesterday"}) {
        EXPECT_FALSE(DateTime::Parse(text)) << text;
    }
}

TEST_F(Services, QualityStartsFromMemoryAndStepsDownThenUpWithTheFrameRate) {
    const auto run = [](double step, int frames) {
        for (int frame = 0; frame < frames; ++frame) Service<FrameLoop>().Step(step);
    };
    // The memory has to be set before the component is added, because it decides the starting
    // level.
    Service<Device>().memoryMb = 3072;
    Object::Create("Quality")->Add<QualityManager>();
    const auto& quality = Service<Quality>();
    EXPECT_EQ(quality.Level(), 1);
    EXPECT_EQ(quality.ResolutionFactor(), 0.75F);

    // Quarter seconds land the countdown exactly on 0, which must not stop the watching.
    run(0.25, 60);
    EXPECT_EQ(quality.Level(), 0);
    // Thirty seconds at 100 frames a second would allow more than one step up, but memory holds
    // the level at 1.
    run(0.01, 3000);
    EXPECT_EQ(quality.Level(), 1) << "the next level needs more memory";
    // The level reached is stored, for a later start to begin from.
    EXPECT_EQ(Service<Preferences>().GetInt("Zarnik.Quarnel.QualityTuner.QualityLevel"), 1);
}

TEST_F(Services, QualityKeepsToItsBoundsAndCountsAtSixtyWithoutATarget) {
    const auto run = [](double step, int frames) {
        for (int frame = 0; frame < frames; ++frame) Service<FrameLoop>().Step(step);
    };
    // The lowest level is set below 0 on purpose: the slow run further down must still end at 0.
    Service<Brelkit::Local::RemoteConfig>().Use(Json::Parse(R"({"QualityManagerConfig": {
        "minQualityLevel": -3, "maxQualityLevel": 2, "adjustFrameRate": false, "monitoringStartDelay": 0}})"));
    Service<Preferences>().SetInt("Zarnik.Quarnel.QualityTuner.QualityLevel", 7);
    // A target of 0 means none, and the thresholds then count from 60.
    Service<Application>().targetFrameRate = 0;
    Object::Create("Quality")->Add<QualityManager>();
    const auto& quality = Service<Quality>();
    EXPECT_EQ(quality.Level(), 2) << "a stored level above the highest allowed";

    // A minute at 10 frames a second is long enough to step down from 2 to the lowest level.
    run(0.1, 600);
    EXPECT_EQ(quality.Level(), 0);
    // 50 frames a second is neither fast nor slow against the thresholds at 60.
    run(0.02, 1000);
    EXPECT_EQ(quality.Level(), 0);
}

}  // namespace
