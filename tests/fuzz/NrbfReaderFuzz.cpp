// libFuzzer target for the MS-NRBF reader. Any input must be read or rejected with an Error;
// whatever is read and can be written again must read back and rewrite to the same bytes.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <span>

#include "engine/serialization/NrbfReader.h"
#include "engine/serialization/NrbfWriter.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace Engine::Nrbf;
  const ReadResult result = TryRead(std::span<const std::uint8_t>(data, size));
  if (!result.Ok()) return 0;
  std::vector<std::uint8_t> written;
  try {
    written = Write(result.Root);
  } catch (const Error&) {
    return 0;  // a graph the writer refuses (for example one class read with two layouts)
  }
  const ReadResult again = TryRead(written);
  if (!again.Ok() || Write(again.Root) != written) std::abort();
  return 0;
}
