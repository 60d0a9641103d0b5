// libFuzzer target for the save-file reader: any input must load as a container or be refused
// with the reader's own errors (never a crash, a hang or an escaped exception of another kind),
// and a container that loads must write and load back to the same bytes. The direct reader of
// the game's own form must answer as the general object-graph reader does, or not at all.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <span>
#include <vector>

#include "Scripts/SaveGame/SaveFileCodec.h"
#include "Scripts/SaveGame/SaveFileDirect.h"
#include "engine/serialization/NrbfError.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using MF::Save::SaveFileCodec;
  std::shared_ptr<MF::Save::DataContainer> container;
  try {
    container = SaveFileCodec::Read(std::span<const std::uint8_t>(data, size));
  } catch (const Engine::Nrbf::Error&) {
    return 0;
  } catch (const MF::Save::SaveFileCodecError&) {
    return 0;
  }
  const std::vector<std::uint8_t> written = SaveFileCodec::Write(*container);
  if (SaveFileCodec::Write(*SaveFileCodec::Read(written)) != written) std::abort();
  if (written != SaveFileCodec::WriteGraph(*container)) std::abort();
  if (MF::Save::SaveFileDirect::TryRead(std::span<const std::uint8_t>(data, size))) {
    // The direct reader answered, so the general one must give the same records.
    const auto general = SaveFileCodec::ReadGraph(std::span<const std::uint8_t>(data, size));
    if (!general || SaveFileCodec::Write(*general) != written) std::abort();
  }
  return 0;
}
