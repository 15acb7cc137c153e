/*
 * Keeps two tables, one for what is earned and one for what has been handed to a window, and
 * writes their sum to the local store after each change. Amounts move from the first table to the
 * second when a window opens, and leave the second when they are taken for crediting. The store
 * does not tell the two stages apart, so loading puts the whole sum back into the earned table.
 * Only crates survive among the gifts that are saved.
 */
#include "battle/rewards/reward_ledger.h"

#include <algorithm>

#include "core/item_ids.h"
#include "core/store/local_store.h"
#include "core/store/preference_keys.h"
#include "engine/storage/json.h"

namespace tarnholt {

namespace {

void AddTo(RewardTable& table, const RewardTable& more) {
    for (const auto& [id, amount] : more) table.Accumulate(id, amount);
}

void AddTo(RewardLedger::Tables& tables, const RewardLedger::Tables& more) {
    AddTo(tables.rewards, more.rewards);
    AddTo(tables.gifts, more.gifts);
}

RewardTable CratesAmong(const RewardTable& gifts) {
    RewardTable crates;
    for (const auto& [id, count] : gifts) {
        if (count > 0 && std::ranges::count(Data::CrateIDs::ALL, id)) crates.Set(id, count);
    }
    return crates;
}

/// Answers what could be taken.
int TakeFrom(RewardTable& table, int id, int amount) {
    const int held = table.Get(id);
    if (amount >= held) {
        table.Remove(id);
        return held;
    }
    table.Accumulate(id, -amount);
    return amount;
}

Json ToJson(const RewardTable& table) {
    Json pairs = Json::Array();
    for (const auto& [id, amount] : table) pairs.Add(Json::Array({id, amount}));
    return pairs;
}

RewardTable FromJson(const Json& pairs) {
    RewardTable table;
    for (const Json& pair : pairs.Items()) {
        // A damaged pair is passed over and the rest still load. The index is spelled size_t
        // because a bare 0 could also convert to a null string key.
        if (pair[size_t{0}].IsNumber() && pair[1].AsInt(-1) >= 0) {
            table.Accumulate(pair[size_t{0}].AsInt(), pair[1].AsInt());
        }
    }
    return table;
}

}  // namespace

void RewardLedger::Load() {
    const Json saved = Json::TryParse(LocalStore::instance->GetDataString(Keys::PENDING_REWARDS)).value_or(Json());
    _earned = {FromJson(saved["rewards"]), FromJson(saved["crates"])};
    _handedOut = {};
}

void RewardLedger::Earn(const Tables& tables) {
    AddTo(_earned, tables);
    _Save();
}

RewardLedger::Tables RewardLedger::HandOutEarned() {
    // The tables are emptied in memory without a save. HandOut then saves them under the other
    // stage, so the stored sum never dips in between.
    Tables tables = std::exchange(_earned, {});
    HandOut(tables);
    return tables;
}

void RewardLedger::HandOut(const Tables& tables) {
    // Gifts that are not crates drop out here, though HandOutEarned still returns them to its
    // caller for display.
    AddTo(_handedOut, {tables.rewards, CratesAmong(tables.gifts)});
    _Save();
}

RewardTable RewardLedger::TakeRewards(const RewardTable& rewards) {
    RewardTable taken;
    for (const auto& [id, amount] : rewards) {
        // With 50 handed out, a claim for 80 takes 50, and a repeated claim finds no entry and
        // takes nothing. The caller must credit the answer, not its own request.
        if (_handedOut.rewards.Contains(id)) taken.Set(id, TakeFrom(_handedOut.rewards, id, amount));
    }
    _Save();
    return taken;
}

bool RewardLedger::TakeCrate(int crateId) {
    const bool taken = TakeFrom(_handedOut.gifts, crateId, 1) == 1;
    _Save();
    return taken;
}

void RewardLedger::_Save() const {
    Tables owed = _handedOut;
    // _earned holds its gifts unfiltered, so the crates are picked out here as HandOut does for
    // the other table.
    AddTo(owed, {_earned.rewards, CratesAmong(_earned.gifts)});
    const Json saved = Json::Object({{"rewards", ToJson(owed.rewards)}, {"crates", ToJson(owed.gifts)}});
    LocalStore::instance->SetData(Keys::PENDING_REWARDS, owed.IsEmpty() ? std::string() : saved.Dump());
}

}  // namespace tarnholt
