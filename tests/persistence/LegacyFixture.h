/*
 * Loads a JSON list of key, kind and value entries into a PrefStore, and gives the tests a
 * comparable copy of a store, a count of matching log lines and one fixed moment. A test loads the
 * old entries, runs the conversion, then compares snapshots or searches the log.
 */
#pragma once

#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <sstream>
#include <string>

#include <nlohmann/json.hpp>

#include "platform/log/DebugLog.h"
#include "platform/prefs/PrefStore.h"
#include "platform/time/DeviceClock.h"

namespace legacytest {

// The store of the earlier version that tools/legacy_fixture.py builds.
inline std::string FixturePath() {
    return std::string(COINSPIRE_TEST_SUPPORT_DIR) + "/legacy/old_store.json";
}

inline void LoadOldStore(platform::PrefStore& store) {
    std::ifstream in(FixturePath());
    // A fatal assertion returns from this function only: the caller runs on with its store
    // unfilled.
    ASSERT_TRUE(in) << FixturePath();
    const nlohmann::json entries = nlohmann::json::parse(in);
    for (const auto& entry : entries) {
        const std::string key = entry.at("key");
        // Only "int" entries become integers; an entry of another kind must hold a JSON string, or
        // get throws.
        if (entry.at("kind") == "int") {
            store.SetInt(key, entry.at("value").get<int>());
        } else {
            store.SetString(key, entry.at("value").get<std::string>());
        }
    }
}

// Every entry, to compare a store before and after.
inline std::map<std::string, platform::PrefValue> Snapshot(const platform::PrefStore& store) {
    std::map<std::string, platform::PrefValue> all;
    store.ForEach([&all](const std::string& key, const platform::PrefValue& value) {
        all.emplace(key, value);
    });
    return all;
}

inline int LogLinesWith(const std::string& part) {
    int n = 0;
    for (const auto& line : platform::DebugLog::Lines()) {
        n += line.text.find(part) != std::string::npos ? 1 : 0;
    }
    return n;
}

// The moment every test converts at.
inline platform::DateTime ConversionTime() { return platform::DateTime(2026, 12, 24, 10, 0, 0); }

}  // namespace legacytest
