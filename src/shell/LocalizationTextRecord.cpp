/*
 * Builds JSON with ordered_json, which keeps insertion order, so the key comes first.
 */
#include "shell/LocalizationTextRecord.h"

#include <nlohmann/json.hpp>

std::string LocalizationTextRecord::Full() const {
    nlohmann::ordered_json json;
    json["key"] = key;
    json["ruText"] = ruText;
    json["enText"] = enText;
    return json.dump();
}
