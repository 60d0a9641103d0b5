#pragma once
// The zombies' skeleton files: content/Skeletons/Zombie_Z1.json ... Zombie_Z16.json.
#include <string>

namespace Art {

// Writes one skeleton file per zombie kind into <content>/Skeletons; false when one could not
// be written.
bool WriteZombieSkeletons(const std::string& content);

}  // namespace Art
