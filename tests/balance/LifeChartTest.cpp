/*
 * Draws charts from small hand-made lives and inspects the SVG as text, counting elements and
 * reading coordinates back with regular expressions. It covers a normal life, one with values at
 * or below zero, and one with no samples.
 */
#include <gtest/gtest.h>

#include <regex>

#include "balance/LifeChart.h"

namespace {

int Count(const std::string& text, const std::string& part) {
    int count = 0;
    for (auto at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++count;
    return count;
}

TEST(LifeChart, DrawsOneLinePerBandThroughEverySample) {
    const std::vector<LifeSample> samples = {
        {18, 1000, 0, 100, 100}, {30, 250000, 12, 70, 55}, {60, 90000000, 45, 40, 30}};
    const std::string svg = LifeChart::Svg(samples, "careful");
    EXPECT_EQ(Count(svg, "<polyline"), 4);
    const std::regex line("points=\"([^\"]*)\"");
    for (auto it = std::sregex_iterator(svg.begin(), svg.end(), line); it != std::sregex_iterator(); ++it) {
        // Points are written as x,y, so three samples put three commas in every line.
        EXPECT_EQ(Count((*it)[1].str(), ","), 3);
    }
    // Money runs on a log scale up to the next power of ten above the most.
    EXPECT_NE(svg.find(">1e8<"), std::string::npos);
}

TEST(LifeChart, KeepsPointsInsideTheirBands) {
    // No money and a stat at 0 lie on the band's floor, not below it.
    const std::vector<LifeSample> samples = {{18, 0, 0, 0, 0}, {19, -500, 0, 0, 0}};
    const std::string svg = LifeChart::Svg(samples, "idle");
    const std::regex point("(-?[0-9.]+),(-?[0-9.]+) ");
    // SVG's y grows downwards, so the lowest point has the largest y. Starting from 0 also shows
    // that the pattern matched something, since the check after the loop fails if no point was
    // read.
    double lowest = 0;
    for (auto it = std::sregex_iterator(svg.begin(), svg.end(), point); it != std::sregex_iterator(); ++it) {
        lowest = std::max(lowest, std::stod((*it)[2].str()));
        EXPECT_GE(std::stod((*it)[2].str()), 0);
    }
    EXPECT_GT(lowest, 0);
    // The logarithm of a negative amount such as -500 is not a number and would be printed as
    // "nan".
    EXPECT_EQ(svg.find("nan"), std::string::npos);
}

TEST(LifeChart, EscapesTheTitleAndDrawsAnEmptyLife) {
    const std::string svg = LifeChart::Svg({}, "a<b & \"c\"");
    EXPECT_NE(svg.find("a&lt;b &amp; &quot;c&quot;"), std::string::npos);
    EXPECT_EQ(Count(svg, "<polyline"), 0);
    // The closing tag is six characters long, so exactly one character follows it.
    EXPECT_EQ(svg.rfind("</svg>"), svg.size() - 7);
}

}  // namespace
