// Rate file layer for POSIX hosts, keeping the behaviour of the Win32 one:
//   - open read/write and create the file empty when missing, even for reading;
//   - no other opener while open: an exclusive, non-blocking flock() on the open
//     file; finding it taken counts as a failed open (empty text / lost write).
//     Like every POSIX lock it binds only openers that lock too, as this layer
//     does (also within one process: flock locks belong to the open file);
//   - O_DSYNC: the write is on disk before write() returns;
//   - three bytes at offset 0, never truncated.
#include "rate.h"
#include "rate_file.h"

#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#ifndef O_DSYNC
#define O_DSYNC O_SYNC
#endif
#ifndef O_CLOEXEC
#define O_CLOEXEC 0
#endif

namespace {

// Returns an open, exclusively locked descriptor positioned at 0, or -1.
int OpenRateFile() {
    int fd;
    do {
        fd = ::open(kRateFileName, O_RDWR | O_CREAT | O_DSYNC | O_CLOEXEC, 0666);
    } while (fd < 0 && errno == EINTR);
    if (fd < 0)
        return -1;
    int locked;
    do {
        locked = ::flock(fd, LOCK_EX | LOCK_NB);
    } while (locked != 0 && errno == EINTR);
    if (locked != 0) {
        ::close(fd);
        return -1;
    }
    ::lseek(fd, 0, SEEK_SET);
    return fd;
}

} // namespace

void ReadRateText(char (&text)[kRateTextSize + 1]) {
    std::memset(text, 0, sizeof text);
    const int fd = OpenRateFile();
    if (fd < 0)
        return;
    ssize_t n;
    do {
        n = ::read(fd, text, kRateTextSize);
    } while (n < 0 && errno == EINTR);
    ::close(fd); // also releases the lock
}

void WriteRateText(const char* text, std::size_t length) {
    char buffer[kRateTextSize];
    std::memset(buffer, 0, sizeof buffer);
    std::memcpy(buffer, text, length < kRateTextSize ? length : kRateTextSize);
    const int fd = OpenRateFile();
    if (fd < 0)
        return; // lost without notice
    std::size_t done = 0;
    while (done < kRateTextSize) {
        const ssize_t n = ::write(fd, buffer + done, kRateTextSize - done);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            break; // lost without notice
        done += static_cast<std::size_t>(n);
    }
    ::close(fd);
}
