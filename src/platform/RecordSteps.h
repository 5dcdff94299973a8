// One step through the archive for the windows that show one record at a
// time (the records and badge windows): the record cursor moves from the
// number in the window's position label, and the window only shows what it
// found. The windows hold no step of their own: wire() gives their four
// commands theirs.
#pragma once

#include "archive/Navigation.h"

#include <QtGlobal>

#include <functional>

struct EmployeeRecord;
class QLabel;
class QString;
class QWidget;

namespace RecordSteps {

// Moves from position's number by command. A record found is shown by
// show; an empty archive is told with emptyText, the position emptied when
// the command says so; a failure is told and leaves the window, its
// position included, as it was; at either end nothing happens.
using Show = std::function<void(const EmployeeRecord &record, qint64 number)>;
void step(QWidget *window, QLabel *position, NavigationCommand command, const QString &emptyText,
          const Show &show);

// Wires window's four commands that move through the archive, the pictures
// cmdPrimo, cmdIndietro, cmdAvanti and cmdUltimo it has placed without a
// click (CommandKeys::addPicture): each click steps as step() does, guarded.
void wire(QWidget *window, QLabel *position, const QString &emptyText, const Show &show);

} // namespace RecordSteps
