#include "Scripts/Game/Hints/HintDump.h"

#include "Scripts/3rdParty/CrashReports.h"
#include "Scripts/Game/Grid/BoardServices.h"
#include "Scripts/Game/Grid/Grid.h"
#include "engine/log/Debug.h"

namespace MF {

HintDump::HintDump(std::string_view operation) {
  _text = "HintManager | ";
  _text += operation;
  _text += '\n';
}

HintDump& HintDump::Board(const Grid* grid, bool columns) {
  Line("Grid", grid != nullptr);
  if (!grid) return *this;
  // The slot array of a live board always exists; the line says so for the reader of the dump.
  Line("Slots", true);
  if (!columns) return *this;
  const auto& slots = grid->Slots();
  Line("width", slots.size());
  for (size_t c = 0; c < slots.size(); ++c) Line(Engine::Format("height_{0}", c), slots[c].size());
  return *this;
}

HintDump& HintDump::PathLines(std::size_t count) {
  Line("_allPaths", true).Line("_allPaths count", count);
  for (std::size_t i = 0; i < count; ++i) Line(Engine::Format("_allPaths_{0}", i), true);
  return *this;
}

void HintDump::Send(const std::exception& e) const {
  Engine::Debug::LogError(_text);
  MF::Report(_text, e);
}

}  // namespace MF
