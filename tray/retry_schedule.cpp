/*
 * Keeps one process-wide retry schedule, six tries at 10000 ms, which tests can swap and later
 * restore.
 */
#include "tray/retry_schedule.h"

namespace {
TrayRetrySchedule schedule = {10000, 6};
} // namespace

TrayRetrySchedule CurrentTrayRetrySchedule() {
    return schedule;
}

TrayRetrySchedule SetTrayRetrySchedule(TrayRetrySchedule replacement) {
    const TrayRetrySchedule replaced = schedule;
    schedule = replacement;
    return replaced;
}
