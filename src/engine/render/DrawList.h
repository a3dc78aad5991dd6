// The components a scene source draws, in the order they were enabled: joining is a push and leaving a
// slot emptied through the index each member keeps, where a search through the whole list would walk
// every renderer of the campus on each switch-off. The gaps are closed, order kept, once they are many.
#pragma once

#include <cstddef>
#include <vector>

#include "engine/scene/Object.h"

namespace engine {

template <typename T>
class DrawList {
public:
    // `slot` is the member's own index field, kept up to date while it is in the list.
    void Add(T* member, size_t& slot) {
        slot = items_.size();
        items_.push_back({member, &slot, member});
    }
    void Remove(const T* member, const size_t& slot) {
        // The address alone decides: a member that calls this is alive, and a stale item of a freed one at
        // its address and slot is a gap either way. Asking the Ref would read its life token, a cache miss
        // for every renderer of a pose switched off.
        if (slot >= items_.size() || items_[slot].address != member) return;
        items_[slot] = {};
        if (++holes_ > 16 && holes_ * 2 > items_.size()) compact();
    }
    // Visits the members in their order of joining.
    template <typename F>
    void ForEach(F&& visit) const {
        for (size_t i = 0; i < items_.size(); ++i)
            if (T* m = items_[i].member.get()) visit(m);
    }
    size_t size() const { return items_.size() - holes_; }

private:
    // A member freed without leaving (torn down with its world) is skipped, and its slot left alone.
    struct Item {
        Ref<T> member;
        size_t* slot = nullptr;
        const T* address = nullptr;
    };
    void compact() {
        size_t out = 0;
        for (const Item& item : items_) {
            if (!item.member.get()) continue;
            *item.slot = out;
            items_[out++] = item;
        }
        items_.resize(out);
        holes_ = 0;
    }
    std::vector<Item> items_;
    size_t holes_ = 0;
};

}  // namespace engine
