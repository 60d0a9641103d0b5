/*
 * Fills the empty record slots of a container with default-built records; a new container is
 * simply an empty one put through the same pass.
 */
#include "Scripts/SaveGame/DataContainer.h"

#include <type_traits>

#include "Scripts/SaveGame/RecordFields.h"

namespace MF::Save {

std::shared_ptr<DataContainer> DataContainer::MakeNew(int saveVersion) {
  auto container = std::make_shared<DataContainer>();
  container->SaveVersion = saveVersion;
  container->AddMissingRecords();
  return container;
}

void DataContainer::AddMissingRecords() {
  VisitRecords(
      [](const char*, auto& record) {
        // A record that is already there is kept, so calling this again changes nothing.
        if (!record) record = std::make_shared<typename std::remove_cvref_t<decltype(record)>::element_type>();
      },
      *this);
}

}  // namespace MF::Save
