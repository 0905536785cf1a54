/*
 * Checks the order in which DataFolder::Find looks for the game's data: the folder passed in, then
 * the environment variable, then a folder beside the program. A chosen folder that lacks the data
 * makes Find throw a DataError instead of trying the next place. The tests use temporary folders
 * and change the process's environment, which the fixture restores.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>

#include "platform/data/DataError.h"
#include "platform/data/DataFolder.h"

namespace {

namespace fs = std::filesystem;
using platform::DataFolder;

// A folder shaped like the game's data, one without it, and the lookup's
// variable set for the test (the one from outside is put back afterwards).
class DataFolderTest : public testing::Test {
protected:
    void SetUp() override {
        fs::create_directories(withData_ / "catalogue");
        fs::create_directories(withData_ / "text");
        fs::create_directories(withoutData_ / "catalogue");
        // Copied into a string before the variable is unset, because the pointer from getenv may
        // not stay valid once the environment changes.
        if (const char* outside = std::getenv(DataFolder::EnvVar)) outside_ = outside;
        unsetenv(DataFolder::EnvVar);
    }
    void TearDown() override {
        if (outside_) {
            setenv(DataFolder::EnvVar, outside_->c_str(), 1);
        } else {
            unsetenv(DataFolder::EnvVar);
        }
        fs::remove_all(root_);
    }

    // The error Find throws, or "" when it finds a folder.
    static std::string ErrorOf(const fs::path& chosen) {
        try {
            DataFolder::Find(chosen);
        } catch (const platform::DataError& error) {
            return error.what();
        }
        return "";
    }

    // The process id keeps test programs running at the same time out of each other's folders.
    // This member has to stay above the two paths built from it, since members are initialised in
    // declaration order.
    fs::path root_ = fs::temp_directory_path() / ("coinspire-data-folder-" + std::to_string(getpid()));
    fs::path withData_ = root_ / "data";
    fs::path withoutData_ = root_ / "half";
    std::optional<std::string> outside_;
};

TEST_F(DataFolderTest, TheOptionComesFirstThenTheVariable) {
    EXPECT_EQ(DataFolder::Find(withData_), withData_);
    // The variable names a folder that Find would reject, so success here shows that it was not
    // used.
    setenv(DataFolder::EnvVar, withoutData_.c_str(), 1);
    EXPECT_EQ(DataFolder::Find(withData_), withData_) << "the option wins over the variable";
    setenv(DataFolder::EnvVar, withData_.c_str(), 1);
    EXPECT_EQ(DataFolder::Find(), withData_);
}

TEST_F(DataFolderTest, AChosenFolderWithoutTheDataIsAnErrorNamingItAndWhoChoseIt) {
    const std::string byOption = ErrorOf(withoutData_);
    EXPECT_NE(byOption.find(withoutData_.string()), std::string::npos) << byOption;
    EXPECT_NE(byOption.find("--game-data"), std::string::npos) << byOption;

    setenv(DataFolder::EnvVar, (root_ / "absent").c_str(), 1);
    // An empty path counts as no option given, which leaves the choice to the variable.
    const std::string byVariable = ErrorOf({});
    EXPECT_NE(byVariable.find((root_ / "absent").string()), std::string::npos) << byVariable;
    EXPECT_NE(byVariable.find(DataFolder::EnvVar), std::string::npos) << byVariable;
}

TEST_F(DataFolderTest, WithNothingChosenTheFolderBesideTheProgramIsFound) {
    // SetUp has cleared the variable, so this test needs a real data folder that can be found from
    // the test program's own place.
    const fs::path found = DataFolder::Find();
    EXPECT_TRUE(DataFolder::Holds(found)) << found;
    EXPECT_EQ(found.filename(), "data");
}

}  // namespace
