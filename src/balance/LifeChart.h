#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "balance/LifeSample.h"

// A life over age as an SVG picture: four bands sharing the age axis, money
// (on a log scale, since it grows by orders of magnitude), career step,
// health and mood. Fed samples only, so any record of a life can be drawn.
class LifeChart {
public:
    // The whole SVG document; an empty list gives the frame and no lines.
    static std::string Svg(const std::vector<LifeSample>& samples, const std::string& title);
    // Writes it; false when the file cannot be written.
    static bool Write(const std::filesystem::path& file, const std::vector<LifeSample>& samples,
                      const std::string& title);
};
