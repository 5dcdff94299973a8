// What tells one version of a file from the next without reading it: its
// size, the times it was last written and changed, and which file it is. A
// reader that noted the stamp of a file may trust what it learnt from it
// for as long as the file keeps that stamp.
#pragma once

#include <QtGlobal>

struct FileStamp
{
    qint64 size = -1;    // -1: no stamp
    qint64 modified = 0; // nanoseconds since the epoch
    qint64 changed = 0;  // the same, of the last change of any kind
    quint64 device = 0;
    quint64 inode = 0;

    bool isValid() const { return size >= 0; }
    // Both valid and alike.
    bool sameAs(const FileStamp &other) const;
    bool operator==(const FileStamp &) const = default;

    // The stamp of the file open as descriptor fd. No stamp when the system
    // gives none, or when the file was written so lately that a write to
    // come could leave it the same times: many file systems keep times
    // coarsely (a clock tick, two seconds on some disks).
    static FileStamp of(int fd);
};
