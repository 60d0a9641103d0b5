#pragma once
// Values of the saved records that no play can produce, only a damaged file: they are brought
// back into the range play keeps them in, so that nothing computed from them overflows or reads
// outside a list.
namespace MF::Save {

class DataContainer;

// The highest level id a record keeps: far above the shipped levels, low enough that the lists
// indexed by level stay small.
inline constexpr int MaxSavedLevelID = 10'000;
// The highest stock or tally a record keeps: no play reaches it, and a few additions stay far
// from the int limit.
inline constexpr int MaxSavedCount = 1'000'000'000;

// Repairs the records the container holds, once a level of 0 or less has been taken from the
// backup; missing records are left to the usual rebuild.
void RepairDamagedValues(DataContainer& container);

}  // namespace MF::Save
