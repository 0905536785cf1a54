/*
 * Builds a work's text keys: "A" gives "WorkAName", "WorkADescription" and "TextGetWorkA".
 */
#include "economy/Work.h"

std::string Work::CommonKey() const { return "Work" + key; }

std::string Work::nameKey() const { return CommonKey() + "Name"; }

std::string Work::descriptionKey() const { return CommonKey() + "Description"; }

std::string Work::textGetKey() const { return "TextGet" + CommonKey(); }
