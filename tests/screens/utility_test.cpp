/*
 * Runs small helper components on objects built from JSON: time or a leader moves on, and
 * positions, activity and existence are compared with worked values.
 */
#include "engine/scene/templates.hpp"
#include "screens/utility/object_pooler_script.hpp"
#include "support/engine_test.hpp"

using namespace engine;

namespace {

class Utilities : public EngineTest {
protected:
    static Handle<Object> Make(const std::string& children) {
        Provide("Assets/fixture.template.json", R"({"children": [)" + children + "]}");
        return Instantiate("Assets/fixture.template.json");
    }
};

TEST_F(Utilities, DelaysShowCopyAndDestroy) {
    const Handle<Object> root = Make(R"({"name": "Late", "ActiveAfterDelay": {"delay": 1}},
                                        {"name": "Brief", "DestroySelfAfterDelay": {}},
                                        {"name": "Holder", "CopyObjectInside": {"target": "Toy"}},
                                        {"name": "Toy", "position": 5})");
    // The checks fall at 0.5, 1.5 and 2.5 seconds: Late appears between the first two, and Brief,
    // which is given no delay of its own, goes between the last two.
    Advance(0.5);
    EXPECT_FALSE(root->Find("Late")->IsActive());
    EXPECT_EQ(root->Find("Holder/Toy")->LocalPosition(), Vec3(0));
    Advance(1);
    EXPECT_TRUE(root->Find("Late")->IsActive());
    EXPECT_TRUE(root->Find("Brief"));
    Advance(1);
    EXPECT_FALSE(root->Find("Brief"));
}

TEST_F(Utilities, FollowersKeepTheirRelationToTheLeader) {
    const Handle<Object> root = Make(R"({"name": "Leader"},
        {"name": "Child", "position": [0, 0, 2], "FakeChild": {"parentTransform": "Leader"}},
        {"name": "Locked", "position": [7, 0], "FollowTarget": {"references": {"target": "Leader"}, "lockX": true}},
        {"name": "Lazy", "FollowTarget": {"references": {"target": "Leader"}, "moveSpeed": 30}})");
    Step();
    root->Find("Leader")->SetPosition({2, 4, 6});
    root->Find("Leader")->SetEuler({0, 90, 0});
    Step();
    // The offset turns with the leader: 90 degrees about y takes (0, 0, 2) to (2, 0, 0), which
    // added to (2, 4, 6) gives (4, 4, 6).
    EXPECT_LT(glm::distance(root->Find("Child")->Position(), Vec3(4, 4, 6)), 1e-4F);
    EXPECT_EQ(root->Find("Locked")->Position(), Vec3(7, 4, 6));
    // One frame at speed 30 covers 30 / 60, half of the way to (2, 4, 6), so an extra step before
    // this check would change the result.
    EXPECT_LT(glm::distance(root->Find("Lazy")->Position(), Vec3(1, 2, 3)), 1e-4F);
}

TEST_F(Utilities, APoolHandsOutItsObjectsInARing) {
    Make(R"({"ObjectPoolerScript": {"pools": [{"tag": "toy", "Template": "Toy", "size": 2}]}}, {"name": "Toy"})");
    ObjectPoolerScript& pooler = *ObjectPoolerScript::Instance();
    const Handle<Object> first = pooler.SpawnFromPool("toy");
    EXPECT_NE(pooler.SpawnFromPool("toy"), first);
    // With two objects in the pool, the third request comes round to the first, though it has not
    // been hidden.
    EXPECT_EQ(pooler.SpawnFromPool("toy"), first);
    EXPECT_TRUE(first->IsActive());
    pooler.HideAllPoolObjects("toy");
    EXPECT_FALSE(first->IsActive());
    EXPECT_FALSE(pooler.SpawnFromPool("ball"));
}

}  // namespace
