// A fresh folder of its own for one test, removed with everything in it at the end.
#include "tests/support/TempFolder.hpp"

#include <gtest/gtest.h>
#include <unistd.h>

#include <atomic>
#include <cctype>
#include <fstream>
#include <memory>

namespace testsupport {

namespace {
// The running test as "Suite.name", with only characters safe in a file name; "" outside a test.
std::string currentTestName() {
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    if (!info) return "";
    std::string name = std::string(info->test_suite_name()) + "." + info->name();
    // Parameterized tests have a '/' in their names, which would split the folder's path into
    // nested folders: "Sizes/Grid.fits/0" becomes "Sizes_Grid.fits_0".
    for (char& c : name)
        if (!std::isalnum(static_cast<unsigned char>(c)) && c != '.' && c != '_' && c != '-') c = '_';
    return name;
}
std::unique_ptr<TempFolder>& currentTestFolder() {
    static std::unique_ptr<TempFolder> folder;
    return folder;
}

class TestFolderListener : public ::testing::EmptyTestEventListener {
public:
    // A test that never asked for a folder leaves the pointer null, and reset() then does nothing.
    void OnTestEnd(const ::testing::TestInfo&) override { currentTestFolder().reset(); }
};

// Append hands the listener to GoogleTest, which deletes it.
const bool registered = [] {
    ::testing::UnitTest::GetInstance()->listeners().Append(new TestFolderListener);
    return true;
}();
}  // namespace

// The reference holds only until OnTestEnd destroys the folder.
const std::filesystem::path& testFolder() {
    auto& folder = currentTestFolder();
    if (!folder) folder = std::make_unique<TempFolder>("test");
    return folder->path();
}

TempFolder::TempFolder(const std::string& tag) {
    static std::atomic<int> counter{0};
    std::string test = currentTestName();
    // With tag "child" in test Grid.fits, process 4242 names its first folder
    // "brellmoor-child-Grid.fits-4242-0".
    path_ = std::filesystem::temp_directory_path() / ("brellmoor-" + tag + (test.empty() ? "" : "-" + test) + "-" +
                                                      std::to_string(::getpid()) + "-" + std::to_string(counter++));
    // Process ids come round again, so a killed run may have left a folder of this very name.
    std::filesystem::remove_all(path_);
    std::filesystem::create_directories(path_);
}

TempFolder::~TempFolder() {
    // Errors go into ec, since an exception leaving a destructor would end the program.
    std::error_code ec;
    // A test may have made parts read-only; give them back before removing.
    for (auto it = std::filesystem::recursive_directory_iterator(path_, ec);
         !ec && it != std::filesystem::recursive_directory_iterator(); it.increment(ec)) {
        // A subfolder gets its rights back before increment() steps into it, which needs them.
        std::filesystem::permissions(it->path(), std::filesystem::perms::owner_all, std::filesystem::perm_options::add,
                                     ec);
    }
    // The walk does not list the folder itself, and removing its entries needs write permission on
    // it.
    std::filesystem::permissions(path_, std::filesystem::perms::owner_all, std::filesystem::perm_options::add, ec);
    std::filesystem::remove_all(path_, ec);
}

std::string TempFolder::write(const std::string& name, const std::string& bytes) const {
    auto full = path_ / name;
    std::filesystem::create_directories(full.parent_path());
    std::ofstream out(full, std::ios::binary);
    out << bytes;
    return full.string();
}

}  // namespace testsupport
