// A fresh folder of its own for one test, removed with everything in it at the end.
#pragma once

#include <filesystem>
#include <memory>
#include <string>

namespace testsupport {

// The folder's name holds the running test's name, the process id and a counter, so no two tests
// (nor two runs of the same test, in parallel or in another build) ever share a path.
class TempFolder {
public:
    explicit TempFolder(const std::string& tag = "test");
    ~TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::filesystem::path& path() const { return path_; }
    std::string file(const std::string& name) const { return (path_ / name).string(); }
    // Writes `bytes` to `name` inside the folder (making its folders) and returns the full path.
    std::string write(const std::string& name, const std::string& bytes) const;

private:
    std::filesystem::path path_;
};

// The running test's own folder: made on first use, the same for the rest of the test, removed
// when the test ends.
const std::filesystem::path& testFolder();

}  // namespace testsupport
