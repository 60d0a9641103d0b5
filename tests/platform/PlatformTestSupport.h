#pragma once
// Small helpers of the platform tests: reading a log file, waiting for a worker's answer.
#include <chrono>
#include <filesystem>
#include <fstream>
#include <future>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace MF::Test {

// The lines of a text file (none when it does not exist).
inline std::vector<std::string> ReadLines(const std::string& path) {
  std::vector<std::string> lines;
  std::ifstream in(path);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

// Every file under a folder, read whole and joined.
inline std::string ReadAllFiles(const std::string& folder) {
  std::string all;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
    if (!entry.is_regular_file()) continue;
    std::ifstream in(entry.path());
    all.append(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  }
  return all;
}

// The value of a future filled by a worker thread; a generous bound only keeps a broken answer
// from hanging the suite.
template <class T>
T Await(std::future<T>& future) {
  if (future.wait_for(std::chrono::seconds(10)) != std::future_status::ready) {
    ADD_FAILURE() << "no answer from the worker thread";
    return T{};
  }
  return future.get();
}

}  // namespace MF::Test
