// The board lies below the turns in one library, where the build walls nothing off:
// this keeps its includes pointing one way.

#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>
#include <string>

#include "support/ReadText.h"

namespace game::test {
namespace {

namespace fs = std::filesystem;

TEST(BoardIncludesTest, NoFileOfTheBoardIncludesTheTurns) {
    const fs::path board = fs::path(UMBRAFOLD_SOURCE_ASSETS).parent_path() / "src" / "board";
    int files = 0;
    for (const auto& entry : fs::directory_iterator(board)) {
        if (!entry.is_regular_file()) continue;
        ++files;
        std::istringstream lines(readText(entry.path()));
        int number = 0;
        for (std::string line; std::getline(lines, line);) {
            ++number;
            EXPECT_EQ(line.rfind("#include \"turns/", 0), std::string::npos)
                << entry.path().filename().string() << ":" << number << ": " << line;
        }
    }
    EXPECT_GT(files, 0) << board;
}

}  // namespace
}  // namespace game::test
