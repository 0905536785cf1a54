#pragma once

#include <string>
#include <vector>

#include "tutorial/TurorRT.h"

// What a tap that advances a step does besides advancing it.
enum class TutorAction { CarMoney, FamilyMoney, SlotBonus };

// One step of the tutorial: the lines the tutor says, the control it points
// at, how long it waits first, and where the chain goes next. Everything but
// IsCompleted is authored data.
struct Tutor {
    std::string tutorSaveKey;
    std::string tutorKey;
    std::vector<std::string> phrazeKeys;
    float timeWait = 0;
    bool isSlot = false;
    bool needWait = false;
    Tutor* NextTutor = nullptr;
    Tutor* NextBigTutor = nullptr;
    Tutor* tutorToComplete = nullptr;
    bool isFinal = false;
    std::vector<TutorAction> stepEvent;
    bool needSkip = false;
    bool needWaitSubShowed = false;
    bool needWaitSubHided = false;
    bool needWaitBigShowed = false;
    bool needFullBlack = false;
    bool needTransparent = false;
    bool needFull = false;
    bool needPart = false;
    TurorRT fullTurorRT;
    TurorRT partTurorRT;
    bool IsCompleted = false;
};
