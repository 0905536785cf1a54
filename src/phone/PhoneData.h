#pragma once

#include <memory>
#include <string>
#include <vector>

#include "phone/MobileEventChoise.h"
#include "phone/MobileEventResult.h"
#include "platform/render/Geometry.h"

// A place and size of the phone on its way in.
struct MobilePosition {
    platform::Vec2 position;
    float scale = 1;
};

// What data/catalogue/phone.json holds: the phone's tuning and every
// contact with its events, read once and shared by every life.
struct PhoneData {
    struct Event {
        std::string name;
        std::shared_ptr<const MobileEventChoise> choise;
        std::shared_ptr<const MobileEventResult> result;
        bool isAvailable = true;
        bool IsPositive = false;
        int dayToChoise = 3;
        int cooldown = 0;
    };
    struct Contact {
        std::string saveKey;
        std::string nameKey;
        std::string ava;
        std::vector<Event> events;
    };

    int minWork = 2;
    std::string minWorkWithoutCracks;
    int dayCooldown = 10;
    int fastEventsBetweenBigEvents = 2;
    MobilePosition pos0;
    MobilePosition pos1;
    MobilePosition pos2;
    float showTime0 = 0.2f;
    float showTime1 = 0.25f;
    float showTime2 = 0.15f;
    std::string playerNameKey;
    std::string playerAva;
    std::string girlSaveKey;
    std::vector<Contact> contacts;

    // Reads catalogue/phone.json below DataFile::Root(), its texts checked
    // against the loaded tables; a broken file throws a DataError naming it
    // and the entry.
    static void Load();
    // The loaded data; loads it on first use.
    static const PhoneData& Get();
    // Reads one file, as Load does, without keeping it.
    static PhoneData Read(const std::string& relativePath);
};
