#pragma once

namespace MF::Save {

// The A/B test groups a player can be put in.
enum class UserGroup { Default = 0, Hint = 1, Map = 2, EndOfLevel = 3, Animation = 4 };

// Flags about the save itself and the A/B group.
class GeneralData {
 public:
  // The oldest version's preferences were carried over.
  bool IsDataTransferred = false;
  // The container is complete in this layout; a save file without it is not used.
  bool IsDataTransferred2 = false;
  // This player may be given an A/B group.
  bool SouldUserGroupSet = true;
  // A group has been drawn.
  bool IsUserGroupSet = false;
  // The A/B group.
  Save::UserGroup UserGroup = Save::UserGroup::Default;

  // A uniformly drawn group.
  static Save::UserGroup GetRandomUserGroup();
};

}  // namespace MF::Save
