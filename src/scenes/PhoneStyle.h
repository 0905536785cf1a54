/*
 * Plain layout data for the phone, kept as one flat record. The struct passes its own type to
 * LoadedOnce, so the loading base can name it, and Read supplies a filled copy. Builders take the
 * values from here instead of writing numbers of their own, so a change of look stays in the data.
 */
#pragma once

#include <string>

#include "platform/data/LoadedOnce.h"
#include "platform/render/Geometry.h"

// The phone: the device, its contacts and chat, and the button that opens
// it; sizes, fonts, colours and pictures from data/ui/phone.json.
struct PhoneStyle : platform::LoadedOnce<PhoneStyle> {
    // Vec2, Color and string members rely on their own constructors, while a float needs its = 0:
    // without it a default-made PhoneStyle would hold an indeterminate number until something
    // filled it.
    platform::Vec2 deviceSize;
    float deviceTop = 0;
    float deviceCorner = 0;
    float bezel = 0;
    float speakerRoom = 0;
    float screenCorner = 0;
    float speakerTop = 0;
    platform::Vec2 speakerSize;
    float homeTop = 0;
    // Pictures are held as strings owned by the struct, so this header needs no image type and no
    // picture has to exist when the style is made.
    std::string crackPicture;
    float headerHeight = 0;
    platform::Vec2 backPlace;
    float backSize = 0;
    float titleFont = 0;
    float titleLeft = 0;
    float titleTop = 0;
    float titleRight = 0;
    std::string closePicture;
    std::string backPicture;
    float rowHeight = 0;
    platform::Vec2 avaPlace;
    float avaSize = 0;
    float nameFont = 0;
    platform::Vec2 namePlace;
    platform::Vec2 nameSize;
    float previewFont = 0;
    platform::Vec2 previewPlace;
    platform::Vec2 previewSize;
    float dateFont = 0;
    platform::Vec2 dateFromRight;
    platform::Vec2 dateSize;
    platform::Vec2 badgeFromRight;
    float badgeSize = 0;
    float badgeFont = 0;
    float ruleLeft = 0;
    float ruleHeight = 0;
    float chatSide = 0;
    float bubbleStartHeight = 0;
    float sayCorner = 0;
    float sayFont = 0;
    float sayDateFont = 0;
    float serviceCorner = 0;
    float serviceFont = 0;
    float changeIconOffset = 0;
    float changeIconSize = 0;
    float changeFont = 0;
    float changeValueOffset = 0;
    platform::Vec2 changeValueSize;
    std::string moneyPicture;
    std::string healthPicture;
    std::string moodPicture;
    float answersHeight = 0;
    float answerTop = 0;
    float answerHeight = 0;
    float answerFont = 0;
    float openSize = 0;
    platform::Vec2 dotFromCorner;
    float dotSize = 0;
    std::string phonePicture;
    std::string phoneLockedPicture;
    // Colours stay in one run after the sizes and pictures; as elsewhere in the struct, order
    // carries no meaning for code that uses the members by name.
    platform::Color veil;
    platform::Color device;
    platform::Color speaker;
    platform::Color screen;
    platform::Color homeTint;
    platform::Color accent;
    platform::Color backTint;
    platform::Color row;
    platform::Color rowHighlight;
    platform::Color rule;
    platform::Color ink;
    platform::Color softInk;
    platform::Color unread;
    platform::Color contactSay;
    platform::Color playerSay;
    platform::Color service;
    platform::Color answers;
    platform::Color answerB;
    // Reads the file anew, throwing as Get does.
    static PhoneStyle Read();
};
