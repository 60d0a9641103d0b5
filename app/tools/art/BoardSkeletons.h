// The skeleton files of the board's blockers and obstacles (content/Skeletons/Board/*.json): the
// break of each and the bear's and the slime's own animations, drawn with the board's pictures.
#pragma once

#include <string>

namespace Art {

// Writes the board's skeleton files under skeletonsDir (the folder content/Skeletons); returns
// how many were written, or -1 when one could not be written.
int WriteBoardSkeletons(const std::string& skeletonsDir);
// Writes the popups' skeleton files under skeletonsDir/PopUps; the same return.
int WritePopUpSkeletons(const std::string& skeletonsDir);

}  // namespace Art
