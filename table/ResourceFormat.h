// The check of a resource library file before Qt reads it: Qt's binary
// resource format, whose offsets and sizes Qt trusts without a bound.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>

namespace tarvelle::rgf {

// The most a compressed resource may claim to unpack to; the largest resource
// of the library (a deck) is a few megabytes.
inline constexpr std::uint32_t kMostUnpackedSize = 64u << 20;

// True when the bytes hold a resource file whose every offset and size lies
// inside them: the header, every node of the tree reachable from its root
// (which is a folder, and no node is reached twice), every name (none empty,
// "." or "..", none with a "/") and every resource's data. A compressed resource must be zlib data that claims at
// most kMostUnpackedSize bytes: the library is built with zlib only.
bool isWellFormed(std::span<const unsigned char> bytes);

}  // namespace tarvelle::rgf
