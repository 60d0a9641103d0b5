#pragma once
// What the save file on disk holds now: what the next run would load, also after a crash or a
// killed process. Null while there is no file.
#include <memory>

#include "Scripts/SaveGame/DataContainer.h"
#include "Scripts/SaveGame/SaveFile.h"
#include "Scripts/SaveGame/SaveFileCodec.h"

namespace MF::Test {

inline std::shared_ptr<Save::DataContainer> SavedOnDisk() {
  if (!Save::SaveFile::Exists()) return nullptr;
  return Save::SaveFileCodec::Read(Save::SaveFile::ReadAll());
}

}  // namespace MF::Test
