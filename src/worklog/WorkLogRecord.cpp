#include "worklog/WorkLogRecord.h"
