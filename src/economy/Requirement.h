#pragma once

class Item;
class Study;
class Work;

// What must hold to take a work, to keep a debuff off or to meet a goal.
// The references point into the catalogue; a null reference asks for
// nothing, and -1 in a number never fails.
class Requirement {
public:
    bool hasRequirement = false;
    Item* neededCloth = nullptr;
    Item* neededCar = nullptr;
    Item* neededHome = nullptr;
    Item* neededFood = nullptr;
    Item* neededFamily = nullptr;
    // Must be completed.
    Study* neededStudy = nullptr;
    // With neededWorkExp -1 that work (or a better one) must be current;
    // otherwise it must have at least that many months of experience.
    Work* neededWork = nullptr;
    int neededWorkExp = -1;
    int neededHealth = -1;
    int neededMood = -1;
    int neededMoney = -1;

    void CopyFrom(const Requirement& other);
};
