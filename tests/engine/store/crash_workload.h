#pragma once
// The crash test's write sequence, shared by the child that writes it and the test that checks
// what survived. Step i is a pure function of (seed, i), so a child can resume the sequence
// where the last one was killed and the test can replay it exactly.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/store/save_store.h"

namespace engine::crash_workload {

constexpr int kSingleSlots = 32;
constexpr int kBatchSlots = 1250;
constexpr int kSlots = kSingleSlots + kBatchSlots;

// Slots [0, kSingleSlots) take single write-through saves; the rest take batches, which always
// start at the first batch slot, so a torn batch shows as slots with different steps. A step
// of no slots folds the log into the main file.
struct Step {
    int firstSlot;
    int slotCount;
    bool IsCheckpoint() const { return slotCount == 0; }
};

inline std::uint64_t Mix(std::uint64_t seed, std::uint64_t index) {
    std::uint64_t z = seed ^ (index * 0x9e3779b97f4a7c15ULL);
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
    z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
    return z ^ (z >> 31);
}

inline Step StepAt(std::uint64_t seed, std::uint64_t index) {
    const std::uint64_t h = Mix(seed, index);
    if (h % 16 == 1) return {0, 0};
    if (h % 4 != 0) return {static_cast<int>((h >> 8) % kSingleSlots), 1};
    // Mostly small batches, now and then a whole-state rewrite.
    const int size = (h >> 8) % 8 == 0 ? kBatchSlots : 1 + static_cast<int>((h >> 16) % 64);
    return {kSingleSlots, size};
}

inline std::string SlotIdentifier(int slot) {
    return SaveStore::Identifier("Crash.txt", (slot < kSingleSlots ? "single" : "batch") + std::to_string(slot));
}

inline const std::vector<std::string>& SlotIdentifiers() {
    static const std::vector<std::string> identifiers = [] {
        std::vector<std::string> all;
        for (int slot = 0; slot < kSlots; ++slot) all.push_back(SlotIdentifier(slot));
        return all;
    }();
    return identifiers;
}

// Every slot holds the index of the step that wrote it last.
inline Status Write(SaveStore& store, const Step& step, std::int64_t index) {
    const auto& ids = SlotIdentifiers();
    if (step.IsCheckpoint()) return store.Checkpoint();
    if (step.firstSlot < kSingleSlots) return store.SaveLong(ids[static_cast<std::size_t>(step.firstSlot)], index);
    return WriteBatch(store, [&] {
        for (int slot = step.firstSlot; slot < step.firstSlot + step.slotCount; ++slot)
            if (Status saved = store.SaveLong(ids[static_cast<std::size_t>(slot)], index); !saved) return saved;
        return Status::Ok();
    });
}

using State = std::vector<std::optional<std::int64_t>>; // by slot

inline void Apply(const Step& step, std::int64_t index, State& state) {
    for (int slot = step.firstSlot; slot < step.firstSlot + step.slotCount; ++slot)
        state[static_cast<std::size_t>(slot)] = index;
}

} // namespace engine::crash_workload
