/*
 * Checks object pools and an array type read from JSON. The first test drives a pool of plain
 * strings and records its events in one text, so the expected value fixes both their number and
 * their order. The second follows one pooled scene object through timed returns until its pool is
 * disposed, and each step builds on the state that the step before left.
 */
#include "engine/scene/templates.hpp"
#include "frameworks/pooling/scene_object_pool.hpp"
#include "frameworks/utility/reorderable_array.hpp"
#include "support/engine_test.hpp"

#include <gmock/gmock.h>

using namespace engine;
using namespace Ostrel::ObjectPooling;

namespace {

using Pooling = EngineTest;

TEST_F(Pooling, PlainObjectsAreMadeOnDemandAndReused) {
    const auto pool = ObjectPool<std::string>::CreatePool();
    std::string events;
    pool->OnInstanceCreated.Add([&](const auto&) { events += "created "; });
    pool->OnInstancePopped.Add([&](const auto&) { events += "popped "; });
    pool->OnInstanceDisposed.Add([&](const auto&) { events += "disposed "; });

    const auto first = pool->Pop("crate");
    EXPECT_EQ(*first, "crate");
    pool->Push(first);
    EXPECT_EQ(pool->Pop(), first);
    pool->Allocate(1);
    // Allocate left one idle string while first is still out, and only the idle one is reported as
    // disposed.
    pool->DisposePool();
    EXPECT_EQ(events, "created popped popped created disposed ");
}

TEST_F(Pooling, ACopyParksItselfAfterEachPopUntilThePoolIsDisposed) {
    Provide("Assets/spark.template.json", R"({"name": "Spark", "PushToPoolAfterDelay": {}})");
    const Handle<Object> original = LoadTemplate("Assets/spark.template.json");
    const Handle<SceneObjectPool> pool = SceneObjectPool::CreatePool(original);
    EXPECT_THROW(SceneObjectPool::CreatePool(original), std::invalid_argument);

    const Handle<Object> copy = pool->Pop({1, 2, 3}, kNoRotation, nullptr);
    EXPECT_EQ(copy->Position(), Vec3(1, 2, 3));
    // The copy is still out after 0.9 seconds and back after 1.1. The second round shows that the
    // wait starts anew with each pop.
    for (int round = 0; round < 2; ++round) {
        Advance(0.9);
        EXPECT_TRUE(copy->IsActive());
        Advance(0.2);
        EXPECT_FALSE(copy->IsActive());
        EXPECT_EQ(pool->Pop({}, kNoRotation, nullptr), copy);
    }

    pool->Push(copy);
    pool->DisposePool();
    EXPECT_FALSE(SceneObjectPool::GetPoolOfInstance(copy));
    EXPECT_FALSE(SceneObjectPool::GetPoolOfTemplate(original));

    // Made outside the pool, so when its delay runs out it has nowhere to go: it logs an error and
    // stays active.
    const Handle<Object> stray = Instantiate(original);
    Advance(1.1);
    EXPECT_FALSE(copy);
    EXPECT_TRUE(stray->IsActive());
    EXPECT_EQ(log.TakeErrors("no pool made it"), 1);
}

TEST(ReorderableArray, ReadsFromJsonAndRefusesBadIndices) {
    using Numbers = Ostrel::Utility::ReorderableList::ReorderableArray<int>;
    EXPECT_EQ(Numbers(5).Count(), 0);
    auto numbers = FromJson<Numbers>(Json::Parse("[3, 1, 2]"));
    // An index equal to the count appends, which gives 3, 1, 2, 7. With the 1 taken out the count
    // is 3, so below 3 is no index to remove and 4 is too far to insert.
    numbers.Insert(3, 7);
    EXPECT_TRUE(numbers.Remove(1));
    numbers.CopyFrom(numbers.Clone());
    EXPECT_THAT(numbers.ToArray(), testing::ElementsAre(3, 2, 7));
    EXPECT_THROW(numbers[-1], std::out_of_range);
    EXPECT_THROW(numbers.RemoveAt(3), std::out_of_range);
    EXPECT_THROW(numbers.Insert(4, 0), std::out_of_range);
}

}  // namespace
