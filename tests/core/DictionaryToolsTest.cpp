// Searches over room dictionaries and the read-only view.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>

#include "LogCapture.h"
#include "core/ReadOnlyDictionary.h"
#include "core/ThisExtend.h"

namespace {

// Supplies a small value type for the search tests, which run core::Find and core::FindAll with
// predicates over a map from slot to record. Its defaulted equality lets whole maps be compared in
// one check. The read-only view is tested separately on maps of strings, first for reads that
// follow the live map and then for writes that must leave it unchanged.
struct RoomRecord {
    int classRoomId = 0;
    int design = 0;
    bool operator==(const RoomRecord&) const = default;
};

// Slot → record, as the save keeps its classrooms.
std::map<int, RoomRecord> rooms() {
    // Id 10 sits in slots 1 and 3, so the first and the last match differ; design 2 sits in slots
    // 2 and 3.
    return {{1, {10, 1}}, {2, {20, 2}}, {3, {10, 2}}, {4, {30, 1}}};
}

TEST(ThisExtend, FindReturnsTheFirstOrTheLastMatch) {
    auto dict = rooms();
    // The id is captured by value because the returned predicate outlives the call that made it.
    auto byId = [](int id) { return [id](const auto& pair) { return pair.second.classRoomId == id; }; };
    auto* first = core::Find(dict, byId(10), true);
    auto* last = core::Find(dict, byId(10), false);
    ASSERT_NE(first, nullptr);
    ASSERT_NE(last, nullptr);
    EXPECT_EQ(first->first, 1);
    EXPECT_EQ(last->first, 3);
    EXPECT_EQ(core::Find(dict, byId(99), false), nullptr);
    last->second.design = 7;  // the pair is the dictionary's own
    EXPECT_EQ(dict[3].design, 7);

    std::map<int, std::shared_ptr<RoomRecord>> shared = {
        {5, std::make_shared<RoomRecord>(RoomRecord{20, 1})}};
    const auto& constShared = shared;
    // Searches a const map whose values are pointers, so the predicate has to dereference them
    // itself.
    auto* found = core::Find(
        constShared, [](const auto& p) { return p.second->classRoomId == 20; }, true);
    ASSERT_NE(found, nullptr);
    EXPECT_EQ(found->first, 5);
}

TEST(ThisExtend, FindAllKeepsOrderAndGivesAnEmptyDictionaryForNoMatch) {
    const auto dict = rooms();
    auto designTwo = core::FindAll(dict, [](const auto& p) { return p.second.design == 2; });
    EXPECT_EQ(designTwo, (std::map<int, RoomRecord>{{2, {20, 2}}, {3, {10, 2}}}));
    auto none = core::FindAll(dict, [](const auto&) { return false; });
    EXPECT_TRUE(none.empty());
}

TEST(ReadOnlyDictionary, ReadsThroughToTheLiveDictionary) {
    std::map<int, std::string> names = {{1, "a"}, {2, "b"}};
    // The view refers to the map instead of copying it, so the map must outlive it.
    core::ReadOnlyDictionary view(names);
    names[3] = "c";  // added after the view was made
    EXPECT_TRUE(view.ContainsKey(3));
    EXPECT_EQ(view.Count(), 3u);
    std::string value;
    EXPECT_TRUE(view.TryGetValue(3, value));
    EXPECT_EQ(value, "c");
    EXPECT_FALSE(view.TryGetValue(9, value));
    // A missing key gives a null pointer, so a caller has to test the result before reading
    // through it.
    EXPECT_EQ(view.Get(9), nullptr);
    EXPECT_EQ(*view.Get(1), "a");
    EXPECT_TRUE(view.Contains({2, "b"}));
    EXPECT_FALSE(view.Contains({2, "x"}));
    EXPECT_EQ(view.Keys(), (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(view.Values(), (std::vector<std::string>{"a", "b", "c"}));
    // The copy starts at index 1 and the vector grows to fit: one existing slot plus three pairs
    // makes 4.
    std::vector<std::pair<int, std::string>> copy(1);
    view.CopyTo(copy, 1);
    ASSERT_EQ(copy.size(), 4u);
    EXPECT_EQ(copy[1], std::make_pair(1, std::string("a")));
    int enumerated = 0;
    for (const auto& pair : view) enumerated += pair.first;
    // The sum of the keys, 1 + 2 + 3, shows that each pair was visited.
    EXPECT_EQ(enumerated, 6);
}

TEST(ReadOnlyDictionary, EveryWriteIsRefusedAndChangesNothing) {
    LogCapture log;
    std::map<int, std::string> names = {{1, "a"}};
    core::ReadOnlyDictionary view(names);
    EXPECT_TRUE(view.IsReadOnly());
    EXPECT_FALSE(view.Add(2, "b"));
    EXPECT_FALSE(view.Add({2, "b"}));
    EXPECT_FALSE(view.Remove(1));
    EXPECT_FALSE(view.Remove({1, "a"}));
    EXPECT_FALSE(view.Set(1, "z"));
    EXPECT_FALSE(view.Clear());
    EXPECT_EQ(names, (std::map<int, std::string>{{1, "a"}}));
    // One error for each refused call: two Add, two Remove, one Set and one Clear.
    EXPECT_EQ(log.ErrorsWith("This dictionary is read-only"), 6);
}

}  // namespace
