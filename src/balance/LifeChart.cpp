/*
 * Builds an SVG document as text, stacking bands that share one age axis. Bands gives each band
 * its range, its labels and a function that reads its value from a sample; Svg then maps age to x
 * and value to y, moving down band by band. Samples must come in age order, because the first and
 * the last set the ends of the axis. Write sends the same text to a file, and nothing is kept
 * between calls.
 */
#include "balance/LifeChart.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <functional>
#include <sstream>

namespace {

// Sizes are in SVG units. The left margin holds the value labels, and the gap under each band
// holds its age labels.
constexpr double Width = 860;
constexpr double Left = 70;
constexpr double Right = 20;
constexpr double Top = 40;
constexpr double BandHeight = 130;
constexpr double BandGap = 30;

// The low value lies on the band's bottom edge and the high one on its top edge; they must differ,
// since Svg divides by their distance.
struct Band {
    const char* name;
    const char* colour;
    double low;
    double high;
    std::function<double(const LifeSample&)> value;
    // Labels of the band's lowest and highest value.
    std::string lowLabel;
    std::string highLabel;
};

std::string Number(double value) {
    char text[32];
    std::snprintf(text, sizeof text, "%.1f", value);
    return text;
}

// Text for an SVG document: the title may hold any characters.
std::string Escaped(const std::string& text) {
    std::string out;
    for (char c : text) {
        switch (c) {
            case '&': out += "&amp;"; break;
            case '<': out += "&lt;"; break;
            case '>': out += "&gt;"; break;
            case '"': out += "&quot;"; break;
            default: out += c;
        }
    }
    return out;
}

// Money of 1 or less, debt included, is drawn at 0, as a logarithm is of no use there; 1000 gives
// 3.
double LogMoney(const LifeSample& sample) {
    return sample.money > 1 ? std::log10(static_cast<double>(sample.money)) : 0;
}

std::vector<Band> Bands(const std::vector<LifeSample>& samples) {
    // The scale reaches at least 1e3 and otherwise ends at the next power of ten: a peak of 250000
    // has a logarithm of about 5.4, so the top is 6, labelled "1e6".
    double topMoney = 3;
    for (const LifeSample& sample : samples) topMoney = std::max(topMoney, std::ceil(LogMoney(sample)));
    const std::string topLabel = "1e" + std::to_string(static_cast<int>(topMoney));
    // Only the money band adapts to the samples. The other ranges are fixed, so those bands can be
    // compared between charts.
    return {
        {"money", "#c9a227", 0, topMoney, LogMoney, "1", topLabel},
        {"career step", "#3b7dd8", 0, 45, [](const LifeSample& s) { return s.step; }, "0", "45"},
        {"health", "#d84b4b", 0, 100, [](const LifeSample& s) { return s.health; }, "0", "100"},
        {"mood", "#3fa34d", 0, 100, [](const LifeSample& s) { return s.mood; }, "0", "100"},
    };
}

}  // namespace

std::string LifeChart::Svg(const std::vector<LifeSample>& samples, const std::string& title) {
    double ageLow = 18;
    double ageHigh = 90;
    if (!samples.empty()) {
        ageLow = std::floor(samples.front().age);
        // Keeps the axis at least one year wide, so a single sample at age 20 gives 20 to 21 and
        // no division by zero.
        ageHigh = std::max(ageLow + 1, std::ceil(samples.back().age));
    }
    const auto bands = Bands(samples);
    const double plotWidth = Width - Left - Right;
    const double height = Top + static_cast<double>(bands.size()) * (BandHeight + BandGap) + 10;
    // With an axis from 20 to 70, age 45 is halfway along the 770 units of the plot, at x = 455.
    const auto x = [&](double age) { return Left + (age - ageLow) / (ageHigh - ageLow) * plotWidth; };
    std::ostringstream svg;
    svg << "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" << Width << "\" height=\"" << height
        << "\" font-family=\"DejaVu Sans, sans-serif\" font-size=\"12\">\n"
        << "<rect width=\"100%\" height=\"100%\" fill=\"#ffffff\"/>\n"
        << "<text x=\"" << Left << "\" y=\"22\" font-size=\"15\">" << Escaped(title) << "</text>\n";
    double top = Top;
    for (const Band& band : bands) {
        const double bottom = top + BandHeight;
        svg << "<rect x=\"" << Left << "\" y=\"" << top << "\" width=\"" << plotWidth << "\" height=\"" << BandHeight
            << "\" fill=\"#f6f6f6\" stroke=\"#999999\"/>\n"
            << "<text x=\"" << Left + 6 << "\" y=\"" << top + 15 << "\" fill=\"" << band.colour << "\">" << band.name
            << "</text>\n"
            << "<text x=\"" << Left - 6 << "\" y=\"" << top + 10 << "\" text-anchor=\"end\">" << band.highLabel
            << "</text>\n"
            << "<text x=\"" << Left - 6 << "\" y=\"" << bottom << "\" text-anchor=\"end\">" << band.lowLabel
            << "</text>\n";
        // Labels step by ten years from the first whole age, so an axis from 18 to 90 shows 18, 28
        // and so on up to 88.
        for (int age = static_cast<int>(ageLow); age <= static_cast<int>(ageHigh); age += 10) {
            svg << "<text x=\"" << x(age) << "\" y=\"" << bottom + 14 << "\" text-anchor=\"middle\">" << age
                << "</text>\n";
        }
        if (!samples.empty()) {
            svg << "<polyline fill=\"none\" stroke=\"" << band.colour << "\" stroke-width=\"1.5\" points=\"";
            for (const LifeSample& sample : samples) {
                // Values outside the range are held at the band's edge. SVG's y grows downwards,
                // so the share is taken off the bottom: health 75 lies 97.5 units above it.
                const double share = std::clamp((band.value(sample) - band.low) / (band.high - band.low), 0.0, 1.0);
                svg << Number(x(sample.age)) << "," << Number(bottom - share * BandHeight) << " ";
            }
            svg << "\"/>\n";
        }
        top = bottom + BandGap;
    }
    svg << "</svg>\n";
    return svg.str();
}

bool LifeChart::Write(const std::filesystem::path& file, const std::vector<LifeSample>& samples,
                      const std::string& title) {
    // Binary mode keeps the line ends the same on every platform.
    std::ofstream out(file, std::ios::binary);
    out << Svg(samples, title);
    return static_cast<bool>(out);
}
