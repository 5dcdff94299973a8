// One step through the archive for the windows that show one record at a
// time (the records and badge windows): the record cursor moves from the
// number in the window's position label, and the window only shows what it
// found.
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
void step(QWidget *window, QLabel *position, NavigationCommand command, const QString &emptyText,
          const std::function<void(const EmployeeRecord &record, qint64 number)> &show);

} // namespace RecordSteps
