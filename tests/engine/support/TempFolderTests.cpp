// The shared temp folders: one of its own for every folder asked and every test, gone afterwards.
#include "tests/support/TempFolder.hpp"

#include <gtest/gtest.h>

#include <fstream>

namespace {

namespace fs = std::filesystem;

// Takes folders from the shared helper, puts files in them and checks paths, names and lifetime.
// Two folders with one tag must differ, while repeated calls for the test folder must give one
// path.
TEST(TempFolder, each_folder_is_new_named_after_the_test_and_gone_with_its_files_even_read_only_ones) {
    fs::path kept;
    {
        testsupport::TempFolder a("tag"), b("tag");
        EXPECT_NE(a.path(), b.path());
        EXPECT_TRUE(fs::is_directory(a.path()));
        EXPECT_NE(a.path().filename().string().find("TempFolder.each_folder_is_new"), std::string::npos);
        const std::string file = a.write("deep/inside/f.txt", "bytes");
        std::ifstream in(file);
        EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), "bytes");
        // Without write permission on deep its entries can't be deleted, so the cleanup has to
        // restore it first.
        fs::permissions(a.path() / "deep", fs::perms::owner_read | fs::perms::owner_exec);
        // Copied, because a is gone when the path is checked.
        kept = a.path();
    }
    EXPECT_FALSE(fs::exists(kept));
}

TEST(TempFolder, the_test_folder_is_the_same_for_the_whole_test_and_named_after_it) {
    const fs::path folder = testsupport::testFolder();
    EXPECT_TRUE(fs::is_directory(folder));
    EXPECT_EQ(testsupport::testFolder(), folder);
    EXPECT_NE(folder.filename().string().find("TempFolder.the_test_folder_is_the_same"), std::string::npos);
}

}  // namespace
