// Reading and appending to files that must be regular files.
#include "engine/core/RegularFile.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace engine {

namespace {
// Opened without waiting (a FIFO with no writer would block a plain open), then checked.
int openChecked(const std::string& path, int flags, std::string& error, bool* missing = nullptr) {
    int fd = ::open(path.c_str(), flags | O_NONBLOCK | O_CLOEXEC | O_NOCTTY, 0644);
    if (fd < 0) {
        if (missing) *missing = errno == ENOENT;
        // ENXIO: a FIFO opened for writing with no reader.
        error = errno == ENXIO ? "is not a regular file" : std::string("cannot be opened: ") + std::strerror(errno);
        return -1;
    }
    struct stat info {};
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        error = S_ISDIR(info.st_mode) ? "is a folder, not a file" : "is not a regular file";
        ::close(fd);
        return -1;
    }
    // A regular file never blocks; writes should not come back short for want of O_NONBLOCK.
    ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    return fd;
}
}  // namespace

RegularFile::Text RegularFile::read(const std::string& path, std::size_t maxBytes) {
    Text out;
    int fd = openChecked(path, O_RDONLY, out.error, &out.missing);
    if (fd < 0) return out;
    struct stat info {};
    if (::fstat(fd, &info) == 0 && static_cast<unsigned long long>(info.st_size) > maxBytes) {
        out.error =
            "is " + std::to_string(info.st_size) + " bytes, more than the " + std::to_string(maxBytes) + " allowed";
        ::close(fd);
        return out;
    }
    char buffer[64 * 1024];
    for (;;) {
        ssize_t got = ::read(fd, buffer, sizeof buffer);
        if (got < 0 && errno == EINTR) continue;
        if (got < 0) {
            out.error = std::string("cannot be read: ") + std::strerror(errno);
            break;
        }
        if (got == 0) break;
        // The file may grow while it is read.
        if (out.text.size() + static_cast<std::size_t>(got) > maxBytes) {
            out.error = "holds more than the " + std::to_string(maxBytes) + " bytes allowed";
            break;
        }
        out.text.append(buffer, static_cast<std::size_t>(got));
    }
    ::close(fd);
    if (!out.ok()) out.text.clear();
    return out;
}

int RegularFile::openForAppend(const std::string& path, std::string& error) {
    return openChecked(path, O_WRONLY | O_APPEND | O_CREAT, error);
}

bool RegularFile::writeAll(int fd, const std::string& bytes) {
    std::size_t done = 0;
    while (done < bytes.size()) {
        ssize_t put = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (put < 0 && errno == EINTR) continue;
        if (put <= 0) return false;
        done += static_cast<std::size_t>(put);
    }
    return true;
}

}  // namespace engine
