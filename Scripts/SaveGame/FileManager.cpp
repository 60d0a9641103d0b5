/*
 * Turns a record's JSON text into scrambled bytes on disk and back again. WriteText sends the text
 * through Encrypt and hands the bytes to the atomic writer; ReadObject checks the file, loads it
 * whole, runs Decrypt and parses the result. Both get their path from FilePath, which goes through
 * DataPath, so even a mere existence check tries to create the folder first. A missing file is an
 * ordinary empty result, while one that cannot be read or parsed raises LegacyFileError.
 */
#include "Scripts/SaveGame/FileManager.h"

#include <filesystem>
#include <fstream>
#include <iterator>
#include <system_error>

#include "Scripts/SaveGame/SaveFile.h"
#include "engine/io/AtomicFile.h"
#include "engine/io/JsonText.h"

namespace MF::Save {

namespace fs = std::filesystem;

std::string FileManager::DataPath() {
  const std::string folder = SaveFile::FolderPath();
  // A folder that cannot be made shows up as a failing read or write.
  Engine::AtomicFile::MakeFolders(folder);
  return folder;
}

std::string FileManager::FilePath(const std::string& filename) {
  // The names are the records' constants; anything that could leave the folder is refused.
  if (filename.empty() || filename == "." || filename == ".." || filename.find('/') != std::string::npos ||
      filename.find('\0') != std::string::npos)
    throw std::invalid_argument("not a record file name: " + filename);
  return DataPath() + "/" + filename;
}

bool FileManager::FileExists(const std::string& filename) {
  std::error_code error;
  return fs::is_regular_file(FilePath(filename), error);
}

// XOR with the same constant undoes itself: 'A' (0x41) becomes 0x6C, and 0x6C becomes 0x41 again.
std::string FileManager::XOREncryptDecrypt(const std::string& text) {
  std::string result(text.size(), '\0');
  for (std::size_t i = 0; i < text.size(); ++i)
    result[i] = static_cast<char>(static_cast<unsigned char>(text[i]) ^ XorKey);
  return result;
}

std::vector<std::uint8_t> FileManager::Encrypt(const std::string& text) {
  const std::string scrambled = XOREncryptDecrypt(text);
  std::vector<std::uint8_t> bytes(scrambled.size());
  for (std::size_t i = 0; i < scrambled.size(); ++i) {
    const auto unit = static_cast<unsigned char>(scrambled[i]);
    // XorKey leaves the top bit alone, so a unit lands above 0x7F exactly when the original char
    // did. Its replacement '?' (0x3F) unscrambles to 0x12, not to a question mark.
    bytes[i] = unit <= 0x7F ? unit : static_cast<std::uint8_t>('?');
  }
  return bytes;
}

std::string FileManager::Decrypt(std::span<const std::uint8_t> bytes) {
  std::string text(bytes.size(), '\0');
  for (std::size_t i = 0; i < bytes.size(); ++i) text[i] = static_cast<char>(bytes[i] <= 0x7F ? bytes[i] : '?');
  return XOREncryptDecrypt(text);
}

void FileManager::WriteText(const std::string& filename, const std::string& text) {
  try {
    Engine::AtomicFile::Write(FilePath(filename), Encrypt(text));
  } catch (const Engine::AtomicFileError& failure) {
    throw LegacyFileError(failure.what());
  }
}

std::optional<nlohmann::json> FileManager::ReadObject(const std::string& filename) {
  const std::string path = FilePath(filename);
  std::error_code error;
  // With an error code passed, a failed check does not throw; like a directory of that name, it
  // counts as no file.
  if (!fs::is_regular_file(path, error)) return std::nullopt;
  const auto size = fs::file_size(path, error);
  if (error) throw LegacyFileError("cannot read " + path + ": " + error.message());
  // Checked before the buffer is allocated, so a huge file costs no memory.
  if (size > MaxFileSize) throw LegacyFileError("the file " + filename + " is too long to be a record");

  std::ifstream in(path, std::ios::binary);
  std::vector<std::uint8_t> bytes(static_cast<std::size_t>(size));
  in.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  // A file that shrank after its size was taken ends the read early and is rejected here rather
  // than parsed half empty.
  if (!in || in.gcount() != static_cast<std::streamsize>(bytes.size())) throw LegacyFileError("cannot read " + path);

  nlohmann::json object = Engine::ParseJson(Decrypt(bytes));
  if (object.is_discarded()) throw LegacyFileError("the file " + filename + " is not a record: it is not JSON");
  if (!object.is_object()) throw LegacyFileError("the file " + filename + " is not a record: it is not a JSON object");
  return object;
}

}  // namespace MF::Save
