#pragma once
// What the board crash test compares: the board, the pending weapon box and the counts a board
// operation pays or gains, as one line of numbers (child to parent), read back from a store,
// and the state an operation must lead to.
#include <array>
#include <cstdint>
#include <optional>
#include <sstream>
#include <string>

#include "engine/store/save_store.h"
#include "game/data/game_data_manager.h"
#include "game/merge/board_save.h"
#include "game/merge/merge_manager.h"
#include "game/save/save_data.h"
#include "game/save/save_tag_reader.h"

namespace game::test {

struct BoardCrashState {
    BoardSave::Board board{};
    BoardSave::Box box{};
    std::int64_t gold = 0, gems = 0, boxes = 0;
    int myWeapon = 0, viewWeapon = 0;

    bool operator==(const BoardCrashState&) const = default;
    // Equal but for the gold and gems the battle may have paid since.
    bool SameBoard(const BoardCrashState& o) const {
        return board == o.board && box == o.box && boxes == o.boxes && myWeapon == o.myWeapon && viewWeapon == o.viewWeapon;
    }

    static BoardCrashState Of(const SaveState& s) {
        BoardCrashState state;
        for (int n = 0; n < BoardSave::kCellCount; ++n) state.board[n] = s.ListTemp[static_cast<int>(BoardSave::CellSlot(n))];
        for (int k = 0; k < BoardSave::kBoxSlots; ++k) state.box[k] = s.ListTemp[static_cast<int>(BoardSave::BoxSlot(k))];
        state.gold = s.GoldCount();
        state.gems = s.GemCount();
        state.boxes = s.WeaponBox();
        state.myWeapon = s.myWeapon;
        state.viewWeapon = s.viewWeapon;
        return state;
    }
    static BoardCrashState Stored(const engine::SaveStore& store) {
        SaveState loaded;
        SaveTagReader reader(store, SaveData::filename);
        SaveState::Visit(loaded, SaveOrder::LoadData, reader);
        return Of(loaded);
    }

    std::string Text() const {
        std::ostringstream out;
        for (int v : board) out << v << ' ';
        for (int v : box) out << v << ' ';
        out << gold << ' ' << gems << ' ' << boxes << ' ' << myWeapon << ' ' << viewWeapon;
        return out.str();
    }
    static std::optional<BoardCrashState> Read(std::istream& in) {
        BoardCrashState state;
        for (int& v : state.board) in >> v;
        for (int& v : state.box) in >> v;
        in >> state.gold >> state.gems >> state.boxes >> state.myWeapon >> state.viewWeapon;
        if (!in) return std::nullopt;
        return state;
    }

    static int FirstEmpty(const BoardSave::Board& b) {
        for (int n = 0; n < BoardSave::kCellCount; ++n)
            if (b[n] == 0) return n;
        return -1;
    }

    // The state a purchase, merge, deletion or box placement leads to; nothing for an
    // opening (its roll is checked by BoxOpened).
    std::optional<BoardCrashState> After(const std::string& kind, int a, int b, const GameDataManager& data) const {
        BoardCrashState after = *this;
        if (kind == "buy") {
            const int level = MergeManager::PurchaseLevel(myWeapon);
            const int cell = FirstEmpty(board);
            const std::int64_t cost = data.GetWeaponData(level)->Weapon_BuyCost;
            if (cell < 0 || gold < cost) return after;
            after.board[cell] = level;
            after.gold -= cost;
        } else if (kind == "merge") {
            const int level = board[a] + 1;
            after.board[a] = 0;
            after.board[b] = level;
            if (level > myWeapon) after.myWeapon = after.viewWeapon = level;
        } else if (kind == "delete") {
            after.board[a] = 0;
        } else if (kind == "boxplace") {
            if (BoardSave::EmptyCells(board) < BoardSave::WeaponCount(box)) return after; // kept pending
            for (int slot : box)
                if (slot > 0) after.board[FirstEmpty(after.board)] = slot;
            after.box = {};
        } else {
            return std::nullopt;
        }
        return after;
    }

    // Whether `after` is an opening of one box from this state: one box fewer, the board as it
    // was, five rolled slots pending and exactly their gems paid.
    bool BoxOpened(const BoardCrashState& after, std::int64_t gemsPerSlot) const {
        if (!BoardSave::HasBox(after.box) || after.boxes != boxes - 1 || after.board != board) return false;
        std::int64_t gemSlots = 0;
        for (int slot : after.box) gemSlots += slot == BoardSave::kGemSlot ? 1 : 0;
        return after.gems == gems + gemSlots * gemsPerSlot && after.gold == gold && after.myWeapon == myWeapon;
    }
};

} // namespace game::test
