/*
 * Reads the peak resident size that getrusage reports for the process.
 */
#include "platform/testkit/peak_memory.h"

#include <sys/resource.h>

long PeakResidentKilobytes() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}
