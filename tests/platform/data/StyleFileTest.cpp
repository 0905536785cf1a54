/*
 * Checks that a JSON style file is read into the members of a plain struct, and that a faulty one
 * is refused with a message that names the place. Each test writes its JSON into a temporary data
 * folder, which stands in as the DataFile root while the test runs. Read() goes through StyleFile
 * and returns the filled struct, and ErrorOf() turns a DataError from that path into its text. The
 * good file is checked value by value, and the broken ones run as a table of named faults.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/data/DataError.h"
#include "platform/data/DataFile.h"
#include "platform/data/StyleFile.h"

namespace {

namespace fs = std::filesystem;
using platform::DataFile;

// Covers each kind of field the tests fill: a number, a size, a colour and a picture name. There
// are two colours so that one can be given as hex and the other as an array.
struct Look {
    float height = 0;
    platform::Vec2 size;
    platform::Color ink;
    platform::Color paper;
    std::string icon;
};

// A data folder of its own holding one style file and one picture; the
// game's data folder is put back afterwards.
class StyleFileTest : public testing::Test {
protected:
    void SetUp() override {
        fs::create_directories(root_ / "ui");
        fs::create_directories(root_ / "art");
        // The icon must exist under art for a good file to be accepted, so the picture is written
        // before any test reads.
        std::ofstream(root_ / "art" / "dot.svg") << "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"8\" height=\"8\"/>";
        // The current root has to be remembered before SetRoot replaces it.
        outside_ = DataFile::Root();
        DataFile::SetRoot(root_);
    }
    void TearDown() override {
        DataFile::SetRoot(outside_);
        fs::remove_all(root_);
    }

    // The temporary ofstream closes at the end of its statement, so the text is on disk before
    // StyleFile opens it. Fill pairs each section and member name with the field it goes to.
    Look Read(const std::string& json) const {
        std::ofstream(root_ / "ui" / "look.json") << json;
        const platform::StyleFile file("ui/look.json", "look");
        Look look;
        file.Fill(look, {
                            {"box", "height", &Look::height},
                            {"box", "size", &Look::size},
                            {"box", "icon", &Look::icon},
                            {"colors", "ink", &Look::ink},
                            {"colors", "paper", &Look::paper},
                        });
        return look;
    }
    // An empty result means that the file was read. An exception of another type is not caught and
    // fails the test.
    std::string ErrorOf(const std::string& json) const {
        try {
            Read(json);
        } catch (const platform::DataError& error) {
            return error.what();
        }
        return "";
    }

    // The process id keeps test programs running at the same time out of each other's folder.
    fs::path root_ = fs::temp_directory_path() / ("coinspire-style-file-" + std::to_string(getpid()));
    fs::path outside_;
};

std::string Style(const std::string& box, const std::string& colours) {
    return "{\"box\": {" + box + "}, \"colors\": {" + colours + "}}";
}

// Both halves are valid, so a fault case can break one and take the other from here, leaving a
// single cause for the error.
const std::string GoodBox = "\"height\": 120, \"size\": [300, 40.5], \"icon\": \"dot.svg\"";
const std::string GoodColours = "\"ink\": \"#FF000080\", \"paper\": [0, 0.5, 1, 1]";

TEST_F(StyleFileTest, FillsEveryKindOfFieldAndTakesColoursInBothForms) {
    const Look look = Read(Style(GoodBox, GoodColours));
    EXPECT_EQ(look.height, 120);
    EXPECT_EQ(look.size.x, 300);
    EXPECT_EQ(look.size.y, 40.5f);
    EXPECT_EQ(look.icon, "dot.svg");
    EXPECT_FLOAT_EQ(look.ink.r, 1);
    // The last two hex digits are the alpha: 0x80 is 128, and 128 / 255 is about 0.502.
    EXPECT_NEAR(look.ink.a, 128 / 255.0f, 1e-4);
    EXPECT_FLOAT_EQ(look.paper.g, 0.5f);
}

// The name becomes part of the test's name, so it must be made of letters and digits without
// spaces.
struct Fault {
    const char* name;
    std::string json;
    std::vector<std::string> named;  // what the message must name
};

class StyleFileFaultTest : public StyleFileTest, public testing::WithParamInterface<Fault> {};

TEST_P(StyleFileFaultTest, StopsNamingTheFileTheSectionAndTheMember) {
    const std::string error = ErrorOf(GetParam().json);
    ASSERT_FALSE(error.empty()) << "the broken file was read";
    EXPECT_NE(error.find("look.json"), std::string::npos) << error;
    for (const auto& word : GetParam().named) EXPECT_NE(error.find(word), std::string::npos) << error;
}

// "../ui/look.json" names a file that does exist, so that case can fail only for leaving the art
// folder, not for a missing picture. "#12345" has five digits, where the accepted forms here have
// six or eight.
INSTANTIATE_TEST_SUITE_P(
    Faults, StyleFileFaultTest,
    testing::Values(
        Fault{"MissingSection", "{\"colors\": {" + GoodColours + "}}", {"box"}},
        Fault{"NegativeSize", Style("\"height\": -1, \"size\": [300, 40], \"icon\": \"dot.svg\"", GoodColours),
              {"box", "height"}},
        Fault{"SizeOfOneNumber", Style("\"height\": 1, \"size\": [300], \"icon\": \"dot.svg\"", GoodColours),
              {"box", "size"}},
        Fault{"SizeBeyondTheLimit",
              Style("\"height\": 1, \"size\": [300, 1e9], \"icon\": \"dot.svg\"", GoodColours), {"box", "size"}},
        Fault{"PictureOutsideTheArt", Style("\"height\": 1, \"size\": [1, 1], \"icon\": \"../ui/look.json\"",
                                            GoodColours),
              {"box.icon", "leaves"}},
        Fault{"MissingPicture", Style("\"height\": 1, \"size\": [1, 1], \"icon\": \"none.svg\"", GoodColours),
              {"box.icon", "does not exist"}},
        Fault{"HexNotAColour", Style(GoodBox, "\"ink\": \"#12345\", \"paper\": [0, 0, 0, 1]"),
              {"colors.ink", "#RRGGBB"}},
        Fault{"ChannelBeyondOne", Style(GoodBox, "\"ink\": \"#000000\", \"paper\": [0, 2, 0, 1]"),
              {"colors", "paper"}},
        Fault{"ColourAsAnObject", Style(GoodBox, "\"ink\": {\"r\": 1}, \"paper\": [0, 0, 0, 1]"),
              {"colors", "ink"}}),
    [](const testing::TestParamInfo<Fault>& info) { return info.param.name; });

}  // namespace
