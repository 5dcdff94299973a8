// The four navigation commands of the employee records window as rules:
// from the text of the position label and the number of records in the
// archive, which record to show, or which message, or nothing.
#pragma once

#include <QStringView>
#include <QtGlobal>

#include <optional>

enum class NavigationCommand
{
    First,
    Previous,
    Next,
    Last
};

struct NavigationStep
{
    enum Kind
    {
        Load,         // show record `number` (reading it fails when there is no such record)
        EmptyArchive, // "L'archivio non contiene nessuna scheda."
        Stay,         // already at the first or last record: nothing happens
        BadPosition,  // the position label holds no number: the archive error
    };
    Kind kind = Stay;
    qint64 number = 0;
    bool clearPosition = false; // Next on an empty archive also empties the label

    bool operator==(const NavigationStep &) const = default;
};

namespace Navigation {

// The record number in a position label: decimal digits after trimming,
// with an optional sign; nothing for an empty or non-numeric text.
std::optional<qint64> parsePosition(QStringView label);

// Next treats an empty label as "0" (a new form moves to record 1).
NavigationStep step(NavigationCommand command, QStringView label, qint64 count);

} // namespace Navigation
