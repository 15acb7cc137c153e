/*
 * Runs one script of insertions and erasures on a ShortList and on a std::vector and compares the
 * two after each step. The script is a template over the list's size parameter, so that the same
 * steps meet the change of storage at different moments.
 */
#include "engine/base/short_list.h"

#include <gtest/gtest.h>

#include <vector>

namespace tarnholt {
namespace {

template <uint32_t N>
std::vector<int> Items(const ShortList<int, N>& list) {
    return {list.begin(), list.end()};
}

// Each step is done to a std::vector too, which the list must match after it, in its own place and on the heap.
template <uint32_t N>
void MatchVector() {
    struct Step {
        bool insert;
        size_t index;
    };
    // The steps grow the list to three items, shrink it to one, grow it to six, empty it and leave
    // a single item, touching the front, middle and end on the way.
    const std::vector<Step> steps{{true, 0},  {true, 0},  {true, 1},  {false, 2}, {false, 0}, {true, 1},
                                  {true, 2},  {true, 0},  {true, 2},  {true, 5},  {false, 3}, {false, 0},
                                  {false, 3}, {false, 1}, {false, 0}, {false, 0}, {true, 0}};
    ShortList<int, N> list;
    std::vector<int> expected;
    int next = 1;
    for (const Step& step : steps) {
        if (step.insert) {
            ASSERT_LE(step.index, expected.size());
            EXPECT_EQ(*list.insert(list.begin() + step.index, next), next);
            // The number moves on only here, after both lists have received the same one.
            expected.insert(expected.begin() + static_cast<std::ptrdiff_t>(step.index), next++);
        } else {
            ASSERT_LT(step.index, expected.size());
            list.erase(list.begin() + step.index);
            expected.erase(expected.begin() + static_cast<std::ptrdiff_t>(step.index));
        }
        ASSERT_EQ(Items(list), expected);
        EXPECT_EQ(list.size(), expected.size());
        EXPECT_EQ(list.empty(), expected.empty());
    }

    // Added to the one item left by the steps, these make 101, so index 100 holds 99.
    for (int item = 0; item < 100; ++item) list.push_back(item);
    ASSERT_EQ(list.size(), 101u);
    EXPECT_EQ(list[0], expected[0]);
    EXPECT_EQ(list[100], 99);
    list.clear();
    EXPECT_TRUE(list.empty());
    // A cleared list must be usable again.
    list.push_back(7);
    EXPECT_EQ(Items(list), std::vector<int>{7});
}

TEST(ShortListTest, InsertsAndErasesAnywhereAsAVectorDoesInPlaceAndOnTheHeap) {
    MatchVector<1>();
    MatchVector<2>();
}

}  // namespace
}  // namespace tarnholt
