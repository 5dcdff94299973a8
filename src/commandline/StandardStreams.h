// The tool's standard input and output, read and written straight through
// the system. The first failure is kept with the system's reason, so that an
// output cut short (a full disk, a reader that went away, a closed output)
// or an input that could not be read ends the verb as a failure, never as a
// success.
#pragma once

#include <QIODevice>

namespace Tool {

// Descriptor 0 or 1, unbuffered: what write() accepts is with the system.
// A descriptor the tool was started without fails every read and write.
class StandardStream : public QIODevice
{
public:
    StandardStream(int descriptor, OpenMode mode, bool closed);

    bool isSequential() const override { return true; }
    // True only once the input has ended without a failure.
    bool atEnd() const override { return m_ended && m_failure == 0; }
    // The system's error number of the first failure; 0 while none.
    int failure() const { return m_failure; }
    // Gives the descriptor back to the system, which may refuse what was
    // written only then (a shared folder's server); false on any failure.
    bool finish();

protected:
    qint64 readData(char *data, qint64 maxSize) override;
    qint64 writeData(const char *data, qint64 maxSize) override;

private:
    qint64 fail(int code);

    int m_descriptor;
    int m_failure = 0;
    bool m_ended = false;
};

// The standard descriptors 0, 1 and 2 the tool was started without.
struct ClosedStreams
{
    bool input = false;
    bool output = false;
};

// Puts /dev/null in the place of every standard descriptor the tool was
// started without, before anything else is opened: a file the tool opens
// would otherwise take its number and receive the report. Tells which of
// input and output were missing.
ClosedStreams plugClosedStreams();

} // namespace Tool
