/*
 * Holds the fixed table of what each boost kind charges on, strikes and leaves behind, and looks a
 * row up by the kind's number. Charging, firing and purchase all read their settings through that
 * lookup.
 */
#include "Scripts/Game/Boosts/BoostKinds.h"

namespace MF::BoostKinds {

namespace {

using Factory::BlockMakeType;
using Kinds::Simple;

// Rows follow the numbering of BoostType from Bullet on; reordering either one alone would give
// boosts each other's settings.
const Kind kKinds[] = {
    {Simple::Yellow,
     Simple::Yellow,
     35,
     12,
     AudioNames::YellowBoost,
     "boostPanelinfo1",
     {BlockMakeType::Converter, Kinds::Converter::Yellow}},
    {Simple::Purple,
     Simple::Purple,
     45,
     12,
     AudioNames::PurpleBoost,
     "boostPanelinfo4",
     {BlockMakeType::Converter, Kinds::Converter::Purple}},
    {Simple::Blue,
     Simple::Blue,
     35,
     16,
     AudioNames::BlueBoost,
     "boostPanelinfo2",
     {BlockMakeType::MiniRocket, Kinds::MiniRocket::Blue}},
    {Simple::Green,
     Simple::Green,
     35,
     16,
     AudioNames::GreenBoost,
     "boostPanelinfo3",
     {BlockMakeType::MiniRocket, Kinds::MiniRocket::Green}},
    // The red boost charges on red but strikes green.
    {Simple::Red,
     Simple::Green,
     35,
     16,
     AudioNames::PurpleBoost,
     "",
     {BlockMakeType::MiniRocket, Kinds::MiniRocket::Red}},
};

}  // namespace

const Kind* Of(Boost::BoostType type) {
  const int i = static_cast<int>(type);
  // None (0) and numbers above 5 get nullptr, which callers must check.
  if (i < 1 || i > static_cast<int>(std::size(kKinds))) return nullptr;
  return &kKinds[i - 1];
}

}  // namespace MF::BoostKinds
