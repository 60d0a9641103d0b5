#pragma once
// The records as the second save version's files hold them: the public fields of the one field
// list of each record (RecordFields.h), by name and in order; the private fields (the seen
// counts of StatsData, the unit time of EnergyData) were never in those files. A
// LegacyJson::Reader fills a record, a LegacyJson::Writer writes a const one.
#include "Scripts/SaveGame/OldStatsData.h"
#include "Scripts/SaveGame/RecordFields.h"

namespace MF::Save::LegacyJson {

using Save::VisitFields;

// The statistics in the second version's own form, read from the same file a second time.
template <class V, RecordOf<OldStatsData> R>
void VisitFields(V& v, R& r) {
  v.Map("IsBlockSeen", r.IsBlockSeen);
  v.Map("IsObstacleSeen", r.IsObstacleSeen);
  v.Map("LevelLoseDict", r.LevelLoseDict);
  v.Map("LevelWinDict", r.LevelWinDict);
}

}  // namespace MF::Save::LegacyJson
