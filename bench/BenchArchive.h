// Archives for the benchmarks that read the archive, and the raw sequential
// read of a whole file in large unbuffered chunks that they are measured
// against.
#pragma once

#include "support/SampleEmployees.h"

#include <QByteArray>
#include <QFile>
#include <QString>
#include <QTemporaryDir>

#include <cstdlib>

namespace BenchArchive {

// Writes an archive of count records, record n being make(n), into dir and
// returns its path; ends the run when it cannot be written.
inline QString write(const QTemporaryDir &dir, int count, const SampleArchive::Maker &make)
{
    const QString path = dir.filePath(QStringLiteral("Archivio_Dipendenti.pro"));
    if (!SampleArchive::write(path, count, make))
        std::abort();
    return path;
}

// The number of bytes read, -1 when the file cannot be opened.
inline qint64 readWhole(const QString &path, QByteArray &buffer)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Unbuffered))
        return -1;
    qint64 total = 0;
    qint64 got = 0;
    while ((got = file.read(buffer.data(), buffer.size())) > 0)
        total += got;
    return total;
}

} // namespace BenchArchive
