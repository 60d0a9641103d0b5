// ArtGenerator: draws every sprite and sound the game ships with, from code, and writes them into
// the content folder (content/Sprites with manifest.json, content/Audio with manifest.json, and the
// board's skeletons in content/Skeletons/Board).
// The output is committed; run this only after changing a drawing. The same build always writes
// the same bytes.
//
// Usage: ArtGenerator [--content DIR]   (default: the repository's content folder)
#include <cstdio>
#include <filesystem>
#include <string>

#include "app/tools/art/Art.h"
#include "app/tools/art/BoardSkeletons.h"
#include "app/tools/art/HeroSkeletons.h"
#include "app/tools/art/SoundSet.h"
#include "app/tools/art/ZombieSkeletons.h"

int main(int argc, char** argv) {
  std::string content = std::string(MF_SOURCE_DIR) + "/content";
  for (int i = 1; i < argc; ++i) {
    std::string a = argv[i];
    if (a == "--content" && i + 1 < argc) {
      content = argv[++i];
    } else {
      std::fprintf(stderr, "usage: %s [--content DIR]\n", argv[0]);
      return 2;
    }
  }
  std::string sprites = content + "/Sprites";
  std::filesystem::create_directories(sprites);
  Art::SpriteCatalog catalog(sprites);
  Art::DrawBlocks(catalog);
  Art::DrawObstacles(catalog);
  Art::DrawScenery(catalog);
  Art::DrawZombies(catalog);
  Art::DrawHeroes(catalog);
  Art::DrawInterface(catalog);
  Art::DrawEffects(catalog);
  bool ok = catalog.WriteManifest();
  ok = Art::WriteZombieSkeletons(content) && ok;
  int stale = catalog.RemoveStale();
  std::printf("sprites: %zu names, %zu files, %d stale files removed\n", catalog.Count(), catalog.FileCount(), stale);

  Art::SoundReport sounds = Art::WriteSounds(content + "/Audio");
  std::printf("sounds: %d clips, %d stale files removed\n", sounds.clips, sounds.removed);
  ok = ok && sounds.ok;
  const int boardSkeletons = Art::WriteBoardSkeletons(content + "/Skeletons");
  std::printf("board skeletons: %d files\n", boardSkeletons);
  ok = ok && boardSkeletons >= 0;
  ok = Art::WritePopUpSkeletons(content + "/Skeletons") >= 0 && ok;
  ok = Art::WriteHeroSkeletons(content) && ok;
  if (!ok) std::fprintf(stderr, "some files could not be written\n");
  return ok ? 0 : 1;
}
