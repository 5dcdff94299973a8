#include "tools/ArchiveCheckRun.h"

#include "archive/ArchiveTexts.h"

#include <QFileInfo>
#include <QThread>

#include <exception>
#include <utility>

namespace {

// How often progress is told: often enough for a line that moves, seldom
// enough to cost nothing.
constexpr qint64 kProgressEvery = 500;

} // namespace

ArchiveCheckRun::ArchiveCheckRun(QObject *parent) : QObject(parent) {}

ArchiveCheckRun::~ArchiveCheckRun()
{
    if (m_thread) {
        m_stop = true;
        m_thread->wait();
        delete m_thread;
    }
}

bool ArchiveCheckRun::start(const QString &path)
{
    if (m_thread)
        return false;
    m_stop = false;
    m_result = Result();
    m_thread = QThread::create([this, path] {
        Result result;
        try {
            // A missing archive is an empty one, checked.
            if (QFileInfo::exists(path)) {
                result.summary = ArchiveCheck::run(
                    path, [&result](const RecordFinding &finding) { result.findings.push_back(finding); },
                    [this](qint64 checked, qint64 records) {
                        if (checked == 1 || checked % kProgressEvery == 0)
                            Q_EMIT progressed(checked, records);
                        return !m_stop.load(std::memory_order_relaxed);
                    });
            }
        } catch (const std::exception &e) {
            // Typically no memory left for the findings of a huge archive:
            // the window says the check was not made.
            result = Result();
            const QString what = QString::fromLocal8Bit(e.what());
            result.summary.failure = Failure{ArchiveTexts::accessError(what), what};
        }
        m_result = std::move(result);
    });
    connect(m_thread, &QThread::finished, this, &ArchiveCheckRun::threadEnded);
    m_thread->start();
    return true;
}

void ArchiveCheckRun::stop()
{
    m_stop = true;
}

ArchiveCheckRun::Result ArchiveCheckRun::takeResult()
{
    return std::exchange(m_result, Result());
}

void ArchiveCheckRun::threadEnded()
{
    m_thread->wait();
    delete m_thread;
    m_thread = nullptr;
    Q_EMIT finished();
}
