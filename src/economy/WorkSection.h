#pragma once

#include <optional>

// A career section. Sections compare numerically: higher is further along.
enum class WorkSection : int {
    s0 = -1,  // no work
    s1 = 0,
    s2 = 1,
    s3 = 2,
    s4 = 3,
    s5 = 4,
    s6 = 5,
    s7 = 6,
    sF = 7,
};

// The list indices of the main works of one section, both ends included.
struct WorkSectionRange {
    int first = 0;
    int last = 0;
};

// The fixed place of a section in the main works list; s0 and sF have none.
constexpr std::optional<WorkSectionRange> WorkSectionIndexRange(WorkSection section) {
    switch (section) {
        case WorkSection::s1: return WorkSectionRange{0, 5};
        case WorkSection::s2: return WorkSectionRange{6, 10};
        case WorkSection::s3: return WorkSectionRange{11, 15};
        case WorkSection::s4: return WorkSectionRange{16, 23};
        case WorkSection::s5: return WorkSectionRange{24, 31};
        case WorkSection::s6: return WorkSectionRange{32, 35};
        case WorkSection::s7: return WorkSectionRange{36, 44};
        default: return std::nullopt;
    }
}

// The section whose range holds a place of the main works list; s0 outside all.
constexpr WorkSection MainWorkSectionAt(int index) {
    for (int value = static_cast<int>(WorkSection::s1); value <= static_cast<int>(WorkSection::s7);
         ++value) {
        const auto section = static_cast<WorkSection>(value);
        const auto range = WorkSectionIndexRange(section);
        if (index >= range->first && index <= range->last) return section;
    }
    return WorkSection::s0;
}
