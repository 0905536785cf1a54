#pragma once

#include <memory>
#include <string>
#include <vector>

#include "tutorial/Tutor.h"

// Every step of the tutorial as authored in tutorial/tutorial.json: the
// chains' heads in order, the steps the rules name, and the dimming's
// timing. Each game scene works on a copy of its own.
struct TutorBook {
    static constexpr std::size_t MaxSteps = 200;
    static constexpr std::size_t MaxLines = 20;
    static constexpr float MaxWait = 60;

    std::vector<std::unique_ptr<Tutor>> steps;
    std::vector<Tutor*> Tutors;
    std::vector<Tutor*> TutorBeforeFood;
    Tutor* TutorFood = nullptr;
    Tutor* TutorWork1 = nullptr;
    Tutor* TutorGoal = nullptr;
    Tutor* TutorGirl = nullptr;
    Tutor* TutorSlot1 = nullptr;
    Tutor* TutorSlotWithoutMan = nullptr;
    Tutor* TutorStudy = nullptr;
    Tutor* TutorStudyExp = nullptr;
    Tutor* TutorCar = nullptr;
    Tutor* TutorLast = nullptr;
    int startTutor = 0;
    float maxA = 0.7f;
    float maxT = 0.25f;

    TutorBook() = default;
    TutorBook(TutorBook&&) = default;
    TutorBook& operator=(TutorBook&&) = default;
    // A deep copy whose links point into the copy.
    TutorBook Clone() const;
    Tutor* Find(const std::string& saveKey) const;

    // Reads the file once the text tables are loaded; a fault throws a
    // DataError naming the file and the entry.
    static void Load();
    static void Unload();
    // The loaded book, or an empty one.
    static const TutorBook& Get();
};
