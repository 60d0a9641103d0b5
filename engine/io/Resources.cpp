/*
 * Reads text files below the resources and streaming-assets folders, at once or on a later frame.
 * A relative path must pass IsSafeRelativePath before it is joined to its folder. ReadAsync stamps
 * a request with the current frame and queues it; the queue's Input hook later does the read on
 * the frame's own time.
 */
#include "engine/io/Resources.h"

#include <filesystem>
#include <vector>

#include "engine/core/World.h"
#include "engine/io/Application.h"

namespace Engine {

// Judges the text alone, part by part: "a..b" passes, while "a/../b" is refused although it would
// stay inside. A NUL is refused because opening the file would stop there and use a shorter path.
bool IsSafeRelativePath(const std::string& rel) {
  if (rel.empty() || rel.find('\0') != std::string::npos) return false;
  std::filesystem::path p(rel);
  if (p.is_absolute() || p.has_root_name() || p.has_root_directory()) return false;
  for (auto& part : p)
    if (part == "..") return false;
  return true;
}

std::optional<std::string> Resources::LoadText(const std::string& path) {
  if (!IsSafeRelativePath(path)) return std::nullopt;
  // The order decides which file wins; one that exists but cannot be read falls through to the
  // next ending.
  for (const char* ext : {".json", ".txt", ".bytes", ""}) {
    std::string full = Application::resourcesPath() + "/" + path + ext;
    std::error_code ec;
    if (std::filesystem::is_regular_file(full, ec))
      if (auto text = ReadFileText(full)) return text;
  }
  return std::nullopt;
}

namespace {
// Completes requests at the start of the frame after the one that made them.
class FileRequestQueue {
 public:
  explicit FileRequestQueue(World& world) {
    // The hook keeps this and the world by reference, so the queue must not move or die while the
    // hook can run.
    world.AddFrameHook(FramePhase::Input, [this, &world] {
      long long frame = world.GetTime().frameCount;
      std::vector<Pending> keep;
      auto pending = std::move(_pending);
      _pending.clear();
      for (auto& p : pending) {
        // A request made in frame 7 is kept while the count is 7 and completed at 8.
        if (p.frame >= frame) {
          keep.push_back(std::move(p));
          continue;
        }
        Complete(*p.request, p.path);
      }
      for (auto& p : keep) _pending.push_back(std::move(p));
    });
  }
  void Add(std::shared_ptr<FileRequest> r, std::string path, long long frame) {
    _pending.push_back({std::move(r), std::move(path), frame});
  }
  static void Complete(FileRequest& r, const std::string& path) {
    if (path.empty()) {
      r.error = "invalid path";
    } else if (auto text = ReadFileText(path)) {
      r.text = std::move(*text);
    } else {
      r.error = "cannot read " + path;
    }
    r.isDone = true;
  }

 private:
  struct Pending {
    std::shared_ptr<FileRequest> request;
    std::string path;
    long long frame;
  };
  std::vector<Pending> _pending;
};
}  // namespace

std::shared_ptr<FileRequest> StreamingAssets::ReadAsync(const std::string& relativePath) {
  auto r = std::make_shared<FileRequest>();
  // A refused path travels as an empty one, so its failure also arrives later, through Complete.
  std::string path = IsSafeRelativePath(relativePath) ? Application::streamingAssetsPath() + "/" + relativePath : "";
  World& w = World::Current();
  w.Service<FileRequestQueue>().Add(r, path, w.GetTime().frameCount);
  return r;
}

std::optional<std::string> StreamingAssets::ReadNow(const std::string& relativePath) {
  if (!IsSafeRelativePath(relativePath)) return std::nullopt;
  return ReadFileText(Application::streamingAssetsPath() + "/" + relativePath);
}

}  // namespace Engine
