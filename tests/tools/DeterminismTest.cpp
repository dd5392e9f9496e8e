// The same sources give the same files, byte for byte: a second run of the builder into a
// fresh folder reproduces what the build made.

#include "BuiltResources.h"

#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

// Runs a program without a shell and returns its exit status.
int RunProgram(std::vector<std::string> arguments)
{
    std::vector<char*> argv;
    for (std::string& argument : arguments)
        argv.push_back(argument.data());
    argv.push_back(nullptr);
    const pid_t child = fork();
    if (child == 0) {
        execv(argv[0], argv.data());
        _exit(127);
    }
    int status = 0;
    waitpid(child, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// Every regular file under folder, by its path relative to folder, with its bytes.
std::map<std::string, std::string> Contents(const fs::path& folder)
{
    std::map<std::string, std::string> files;
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
        if (!entry.is_regular_file() || entry.path().extension() == ".stamp")
            continue;
        std::ifstream in(entry.path(), std::ios::binary);
        files[fs::relative(entry.path(), folder).string()] = {std::istreambuf_iterator<char>(in), {}};
    }
    return files;
}

void ExpectSameFiles(const fs::path& expected, const fs::path& actual)
{
    const auto want = Contents(expected), got = Contents(actual);
    ASSERT_FALSE(want.empty());
    std::vector<std::string> wantNames, gotNames;
    for (const auto& [name, bytes] : want)
        wantNames.push_back(name);
    for (const auto& [name, bytes] : got)
        gotNames.push_back(name);
    ASSERT_EQ(gotNames, wantNames);
    for (const auto& [name, bytes] : want)
        EXPECT_TRUE(got.at(name) == bytes) << name << " differs between two runs";
}

TEST(ResourceBuilder, SameSourcesGiveTheSameBytes)
{
    const fs::path scratch = fs::path(testing::TempDir()) / ("resgen-again-" + std::to_string(getpid()));
    fs::remove_all(scratch);
    std::vector<std::string> command = {ResourceBuilder, "--resources", (scratch / "tree").string(),
                                        "--pictures", (scratch / "pictures").string()};
    command.insert(command.end(), ResourceSources.begin(), ResourceSources.end());
    ASSERT_EQ(RunProgram(command), 0);

    ExpectSameFiles(BuiltResourceTree, scratch / "tree");
    ExpectSameFiles(BuiltPictures, scratch / "pictures");
    fs::remove_all(scratch);
}

}  // namespace
