/*
 * Wraps descriptor 0 or 1 as an unbuffered device over read() and write() that keeps its first
 * error number and refuses every later call once one is kept. finish() closes the descriptor and
 * reports any failure, and plugClosedStreams() fills missing descriptors 0 to 2 with /dev/null.
 */
#include "commandline/StandardStreams.h"

#include "archive/SystemError.h"

#include <cerrno>
#include <fcntl.h>
#include <unistd.h>

namespace Tool {

StandardStream::StandardStream(int descriptor, OpenMode mode, bool closed) : m_descriptor(descriptor)
{
    open(mode | Unbuffered);
    if (closed)
        fail(EBADF);
}

qint64 StandardStream::fail(int code)
{
    // Only the first code is kept, so the reason shown is the one that stopped the stream.
    if (m_failure == 0) {
        m_failure = code;
        setErrorString(SystemError::reason(code));
    }
    return -1;
}

qint64 StandardStream::readData(char *data, qint64 maxSize)
{
    if (m_failure != 0)
        return -1;
    for (;;) {
        const ssize_t got = ::read(m_descriptor, data, size_t(maxSize));
        if (got >= 0) {
            m_ended = got == 0;
            return got;
        }
        if (errno != EINTR)
            return fail(errno);
    }
}

qint64 StandardStream::writeData(const char *data, qint64 maxSize)
{
    if (m_failure != 0)
        return -1;
    qint64 done = 0;
    while (done < maxSize) {
        const ssize_t put = ::write(m_descriptor, data + done, size_t(maxSize - done));
        if (put < 0 && errno == EINTR)
            continue;
        if (put < 0)
            return fail(errno);
        // A write that accepts nothing would loop forever, so it counts as EIO.
        if (put == 0)
            return fail(EIO);
        done += put;
    }
    return done;
}

bool StandardStream::finish()
{
    // The descriptor is closed only while no failure is kept, and an interrupted close is not
    // counted as a failure.
    if (m_failure == 0 && ::close(m_descriptor) != 0 && errno != EINTR)
        fail(errno);
    return m_failure == 0;
}

ClosedStreams plugClosedStreams()
{
    bool closed[3] = {};
    for (int descriptor = 0; descriptor < 3; ++descriptor) {
        if (::fcntl(descriptor, F_GETFD) != -1)
            continue;
        closed[descriptor] = true;
        // The lowest free number: this one, as the lower ones are taken.
        ::open("/dev/null", O_RDWR);
    }
    return {closed[0], closed[1]};
}

} // namespace Tool
