// The draw list keeps its members in the order of joining through any run of joins and leaves, as a
// plain list searched and erased would.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <random>
#include <vector>

#include "engine/render/DrawList.h"
#include "engine/scene/Object.h"

using engine::DrawList;

namespace {

struct Member : engine::Object {
    size_t slot = 0;
    bool in = false;
};

std::vector<Member*> Order(const DrawList<Member>& list) {
    std::vector<Member*> out;
    list.ForEach([&](Member* m) { out.push_back(m); });
    return out;
}

}  // namespace

TEST(DrawList, JoinsAndLeavesKeepThePlainListsOrder) {
    std::vector<Member> members(300);
    DrawList<Member> list;
    std::vector<Member*> plain;
    std::mt19937 rng(5);
    for (int n = 0; n < 20000; ++n) {
        Member& m = members[rng() % members.size()];
        if (m.in) {
            list.Remove(&m, m.slot);
            std::erase(plain, &m);
        } else {
            list.Add(&m, m.slot);
            plain.push_back(&m);
        }
        m.in = !m.in;
        if (n % 97 == 0) {
            ASSERT_EQ(Order(list), plain) << "after " << n;
        }
    }
    EXPECT_EQ(Order(list), plain);
    EXPECT_EQ(list.size(), plain.size());
    // A member that is not in the list, or left already, is ignored.
    Member outside;
    list.Remove(&outside, outside.slot);
    for (Member& m : members)
        if (m.in) {
            list.Remove(&m, m.slot);
            list.Remove(&m, m.slot);
        }
    EXPECT_TRUE(Order(list).empty());
    EXPECT_EQ(list.size(), 0u);
}

TEST(DrawList, AMemberFreedWithoutLeavingIsSkipped) {
    DrawList<Member> list;
    std::vector<Member> kept(40);
    auto gone = std::make_unique<Member>();
    list.Add(gone.get(), gone->slot);
    for (Member& m : kept) list.Add(&m, m.slot);
    gone.reset();
    // Enough leaves to close the gaps: the freed member's slot is not written.
    for (size_t i = 0; i < 30; ++i) list.Remove(&kept[i], kept[i].slot);
    std::vector<Member*> rest;
    for (size_t i = 30; i < kept.size(); ++i) rest.push_back(&kept[i]);
    EXPECT_EQ(Order(list), rest);
    // The slots of those left still lead to them.
    for (Member* m : rest) list.Remove(m, m->slot);
    EXPECT_TRUE(Order(list).empty());
}
