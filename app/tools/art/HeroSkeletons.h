// The hero skeletons: one content/Skeletons/Hero_<index>.json per hero, with the animations the
// hero configuration names and one skin per hero picture set.
#pragma once

#include <string>

namespace Art {

// Writes the hero skeletons into <content>/Skeletons; false when a file could not be read or written.
bool WriteHeroSkeletons(const std::string& content);

}  // namespace Art
