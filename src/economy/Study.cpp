/*
 * Builds a course's text keys on one common stem: a premium course "A" is named by
 * "StudyPremiumAName".
 */
#include "economy/Study.h"

std::string Study::CommonKey() const {
    return std::string("Study") + (isPremium ? "Premium" : "") + key;
}

std::string Study::nameKey() const { return CommonKey() + "Name"; }

std::string Study::descriptionKey() const { return CommonKey() + "Description"; }

std::string Study::textGetKey() const { return "TextGet" + CommonKey(); }
