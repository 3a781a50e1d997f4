#pragma once
// The enabled components of one kind that advance once per frame in the Animation phase, in
// the order they joined. Members join when enabled and leave when disabled; a member that
// leaves during the pass is skipped.
#include <algorithm>
#include <vector>

#include "engine/anim/per_world.h"
#include "engine/core/handle.h"

namespace engine {

template <typename T>
class TickList {
public:
    static void Join(T* member) { PerWorld<TickList>::Get()._members.emplace_back(member); }
    static void Leave(T* member) {
        if (TickList* list = PerWorld<TickList>::Find())
            for (Handle<T>& h : list->_members)
                if (h.Id() == member->InstanceId()) h.Reset();
    }
    void Tick() {
        for (std::size_t i = 0; i < _members.size(); ++i)
            if (T* member = _members[i].Get()) member->Advance();
        std::erase_if(_members, [](const Handle<T>& h) { return !h.IsAlive(); });
    }

private:
    std::vector<Handle<T>> _members;
};

} // namespace engine
