#pragma once
// The wall clock as the saved records measure it.

namespace MF::Save {

// Seconds since 1970-01-01 00:00 UTC, with fractions, from the world's wall clock.
double SecondsSinceEpoch();

}  // namespace MF::Save
