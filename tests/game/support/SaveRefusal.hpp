// The save refusing writes as a phone's storage refuses them, for as long as one of these lives:
// a lock that another program holds past the busy timeout, a save that may only be read, a disk
// with no room left. Each works as root too, where file permissions stop nothing.
#pragma once

#include <sys/resource.h>

#include <memory>
#include <string>

namespace engine {
class SqlConnection;
}

namespace testsupport {

class SaveRefusal {
public:
    enum class Kind {
        // Another connection holds a write lock: reads pass, every write fails after the busy timeout.
        WriteLocked,
        // Another connection holds the file whole: reads fail too.
        Locked,
        // The game's connection may only read (what SQLite reports for a read-only file or folder).
        ReadOnly,
        // The files may not grow (a file-size limit on this process): the journal cannot be written.
        DiskFull,
    };
    static std::string nameOf(Kind kind);

    // Starts refusing the game's save (TWDataBase's open connection).
    explicit SaveRefusal(Kind kind);
    ~SaveRefusal();
    SaveRefusal(const SaveRefusal&) = delete;
    SaveRefusal& operator=(const SaveRefusal&) = delete;

    // The save takes writes again; called by the destructor when not before.
    void lift();

private:
    Kind kind_;
    bool lifted_ = false;
    std::unique_ptr<engine::SqlConnection> other_;
    rlimit sizeLimit_{};
    void (*sizeSignal_)(int) = nullptr;
};

}  // namespace testsupport
