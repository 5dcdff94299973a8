// vallora-tool deadlines: the deadlines of an installation due within some
// days, or past, the badges' among them, and their calendar file.
#pragma once

#include <QStringList>
#include <QTextStream>

namespace Tool {

// deadlines DATADIR [--days N] [--type T] [--ics OUT.ics]
int deadlines(const QStringList &arguments, QTextStream &out, QTextStream &err);

} // namespace Tool
