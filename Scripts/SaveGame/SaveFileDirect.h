#pragma once
// The save file written straight from the records and read straight back into them, without a
// general object graph in between. The bytes are the ones the platform's serializer writes for
// these classes (the same the general writer makes of SaveFileCodec::ToValue). The reader takes
// exactly that form, in which every length is checked against the bytes that remain and the
// nesting is fixed; any other form (another writer's equivalent records, a damaged file) is left
// to the general reader, which accepts every equivalent form and names what is wrong.
#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "Scripts/SaveGame/DataContainer.h"

namespace MF::Save::SaveFileDirect {

// The bytes of a save file holding the container.
std::vector<std::uint8_t> Write(const DataContainer& container);

// The container of a save file in the form Write makes, or nullptr for any other bytes.
std::shared_ptr<DataContainer> TryRead(std::span<const std::uint8_t> bytes);

}  // namespace MF::Save::SaveFileDirect
