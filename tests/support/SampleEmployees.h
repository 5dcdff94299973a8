// Sample employees for the tests, the screenshots and the benchmarks.
#pragma once

#include "archive/EmployeeRecord.h"

namespace SampleEmployees {

// An employee with every field filled, accented letters and the euro sign
// included, as an office would type it.
EmployeeRecord complete();

} // namespace SampleEmployees
