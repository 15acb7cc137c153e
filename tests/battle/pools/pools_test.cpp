/*
 * Checks the pools that hand out objects by name, and the line that finds units near a place. The
 * pool tests take and return crates and use handles to see which instances have ended, followed by
 * a step where destruction is checked. The line is compared with a plain scan of a map that goes
 * through the same random changes.
 */
#include <algorithm>

#include "battle/pools/named_pools.h"
#include "battle/pools/unit_line.h"
#include "engine/base/random.h"
#include "support/engine_test.h"

namespace tarnholt {
namespace {

struct Crate : Component {};

class PoolsTest : public EngineTest {
protected:
    void SetUpPools(int step) {
        // The callback fills a new object and says whether the name is known. False for "Barrel"
        // is what makes Take return null.
        pools.SetUp(Root().AddChild("Pools"), step, [](std::string_view name, GameObject& root) {
            root.Add<Crate>();
            return name == "Crate";
        });
    }

    NamedPools<Crate> pools;
};

TEST_F(PoolsTest, HandsOutTheFirstFreeObjectAsANewOne) {
    SetUpPools(2);
    EXPECT_EQ(pools.Take("Barrel"), nullptr);
    // With a step of 2 the third crate makes the pool grow.
    const std::array crates{pools.Take("Crate"), pools.Take("Crate"), pools.Take("Crate")};
    const Handle<Crate> earlierUse = crates[0];
    crates[0]->Object().SetParent(Root());

    // Returned in the order 2, 0, 0, yet crate 0 must come out first: the place in the pool
    // counts, not the time of return.
    for (Crate* crate : {crates[2], crates[0], crates[0]}) pools.Return(crate);
    EXPECT_FALSE(crates[0]->Object().IsActiveSelf());
    EXPECT_EQ(crates[0]->Object().Parent(), crates[1]->Object().Parent());

    EXPECT_EQ(pools.Take("Crate"), crates[0]);
    EXPECT_EQ(pools.Take("Crate"), crates[2]) << "returning one twice must not free it twice";
    EXPECT_TRUE(crates[0]->IsRunning());
    // The address is the same, but a handle from the earlier use must not reach the object in its
    // new one.
    EXPECT_FALSE(earlierUse);
}

TEST_F(PoolsTest, StartingAgainDestroysEveryInstance) {
    SetUpPools(2);
    const Handle<Crate> lent = pools.Take("Crate");
    const Handle<Crate> returned = pools.Take("Crate");
    // Moves it out from under the pools, so that Init has to find it without the help of the tree.
    lent->Object().SetParent(Root());
    pools.Return(returned.Get());

    pools.Init();
    // A late return from before Init must not bring the old crate back into the new pool.
    pools.Return(lent.Get());
    const Handle<Crate> fresh = pools.Take("Crate");
    Step();
    EXPECT_FALSE(lent);
    EXPECT_FALSE(returned);
    EXPECT_TRUE(fresh);
}

TEST_F(PoolsTest, WithoutAStepNothingIsKept) {
    SetUpPools(0);
    const Handle<Crate> first = pools.Take("Crate");
    pools.Return(first.Get());
    EXPECT_NE(pools.Take("Crate"), first.Get());
    Step();
    EXPECT_FALSE(first);
}

TEST(UnitLineTest, FindsWhatAScanOfEverySlotWould) {
    Random random(7);
    UnitLine line;
    std::map<int, float> places;
    // Whole numbers, so that many units share a place and many stand exactly at the edge of a range.
    const auto anywhere = [&] { return static_cast<float>(random.Int(0, 12)); };

    for (int round = 0; round < 2000; ++round) {
        const int slot = random.Int(0, 40);
        // The slot may be empty, so Remove has to bear that as well.
        if (random.Int(0, 4) == 0) {
            places.erase(slot);
            line.Remove(slot);
        } else {
            // A slot that is already in the line moves to its new place and must not be found
            // twice.
            line.Place({places[slot] = anywhere(), slot, nullptr});
        }

        const float x = anywhere();
        std::vector<int> expected;
        for (const auto& [other, place] : places) {
            // Both ends belong to the range: for x = 5 it runs from 4 to 8.
            if (place >= x - 1 && place <= x + 3) expected.push_back(other);
        }
        std::vector<int> found;
        for (const auto& entry : line.Around(x, 1, 3)) found.push_back(entry.slot);
        std::ranges::sort(found);
        ASSERT_EQ(found, expected) << "round " << round;
    }
}

}  // namespace
}  // namespace tarnholt
