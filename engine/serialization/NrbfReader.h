#pragma once
// Decodes an MS-NRBF stream into the neutral value model. The input is untrusted: every
// length and count is bounded by the bytes that remain, nesting and the number of values
// are capped, references must resolve, and cycles are rejected. Every failure is an Error
// (or, through TryRead, a message); no input makes the reader crash, hang or allocate
// without bound.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/serialization/NrbfValue.h"

namespace Engine::Nrbf {

// Supplies the member types of a class the stream describes without them (ClassWithMembers,
// SystemClassWithMembers), given its name, library (empty for system classes) and member
// names; nullopt leaves every member typed Object, so each value must be a record.
using MemberTypeResolver = std::function<std::optional<std::vector<MemberType>>(
    std::string_view className, std::string_view libraryName, const std::vector<std::string>& memberNames)>;

// Limits and hooks of one read.
struct ReadOptions {
  // The deepest nesting allowed, counted along inline records and along references.
  int MaxDepth = 128;
  // The most members and object-array elements (and Decimal array elements) the whole stream may hold.
  std::size_t MaxElements = std::size_t{1} << 16;
  // Optional member types for classes written without them.
  MemberTypeResolver ResolveMemberTypes;
};

// The outcome of TryRead: the root value, or the reason the stream was rejected.
struct ReadResult {
  Value Root;
  // Empty on success, otherwise what was wrong and at which byte.
  std::string Message;
  // True when the stream was read.
  bool Ok() const { return Message.empty(); }
};

// Reads one object graph; returns its root (never a null value). Throws Error for any bad input.
// Bytes after the MessageEnd record are ignored, as the platform's reader ignores them.
Value Read(std::span<const std::uint8_t> bytes, const ReadOptions& options = {});
// Reads one object graph without throwing.
ReadResult TryRead(std::span<const std::uint8_t> bytes, const ReadOptions& options = {}) noexcept;

}  // namespace Engine::Nrbf
