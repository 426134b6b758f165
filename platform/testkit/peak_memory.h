#pragma once

// The most memory the process has held so far (its peak resident size), in kilobytes: what a
// test of a large input reads before and after, to see that the peak stayed small.
long PeakResidentKilobytes();
