// The attached files a record names in File01 to File03, each once, in the
// fields' order, and whether the name is a bare file name of the folder of
// attached files: a name that points elsewhere (a path, "." or "..") is
// never followed, by the export nor by the erasure.
#pragma once

#include <QString>

#include <vector>

struct EmployeeRecord;

namespace RecordAttachments {

struct Named
{
    QString name; // trimmed
    bool inFolder = false;
};

std::vector<Named> of(const EmployeeRecord &record);

} // namespace RecordAttachments
