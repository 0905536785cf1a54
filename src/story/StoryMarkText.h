#pragma once

#include <string>

#include "story/LifeStory.h"

// What a mark says when tapped, in the current language: the age, the kind
// of moment and what it was ("Age 34 · Promotion: Shift manager").
class StoryMarkText {
public:
    static std::string Of(const LifeStory::Event& event);
    // The kind alone ("Promotion").
    static std::string KindOf(LifeStory::Mark kind);
    // Whole years of age at a month of the history.
    static int AgeAt(int month) { return month / 12; }

private:
    static std::string Detail(const LifeStory::Event& event);
};
