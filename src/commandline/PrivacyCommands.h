// vallora-tool privacy: all an installation holds on one person written
// into one zip, or erased.
#pragma once

#include <QStringList>
#include <QTextStream>

namespace Tool {

// privacy export DATADIR N OUT.zip | privacy erase DATADIR N [--yes]
int privacy(const QStringList &arguments, QTextStream &out, QTextStream &err);

// The two forms, each given the arguments after its word.
int privacyExport(const QStringList &arguments, QTextStream &out, QTextStream &err);
int privacyErase(const QStringList &arguments, QTextStream &out, QTextStream &err);

} // namespace Tool
