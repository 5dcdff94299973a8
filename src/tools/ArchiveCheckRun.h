// The archive check run for the tools window on a thread of its own, so
// that the window keeps answering while a large archive is read: progress
// told as it goes, a stop on request, and the findings and counts handed
// over on the window's thread once it ends.
#pragma once

#include "care/ArchiveCheck.h"

#include <QObject>

#include <atomic>
#include <vector>

class QThread;

class ArchiveCheckRun : public QObject
{
    Q_OBJECT

public:
    struct Result
    {
        ArchiveCheck::Summary summary;
        std::vector<RecordFinding> findings;
    };

    explicit ArchiveCheckRun(QObject *parent = nullptr);
    // Stops a check under way and waits for its thread.
    ~ArchiveCheckRun() override;

    // Starts checking the archive at path; false while a check runs. A
    // missing archive is an empty one: nothing in it to find.
    bool start(const QString &path);
    // Asks the check under way to stop after the record it is on.
    void stop();
    bool isRunning() const { return m_thread != nullptr; }
    // The last check's findings and counts, once finished() came.
    Result takeResult();

Q_SIGNALS:
    // Now and then while the check runs.
    void progressed(qint64 checked, qint64 records);
    void finished();

private:
    void threadEnded();

    QThread *m_thread = nullptr;
    std::atomic<bool> m_stop = false;
    Result m_result;
};
