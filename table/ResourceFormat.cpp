// The check of a resource library file before Qt reads it: Qt's binary
// resource format, whose offsets and sizes Qt trusts without a bound.
#include "table/ResourceFormat.h"

#include <vector>

namespace tarvelle::rgf {

namespace {

// The layout as rcc writes it, every number big-endian:
//   header   "qres", version (1-3), tree offset, data offset, names offset,
//            and from version 3 a word of flags
//   tree     nodes of 14 bytes (version 1) or 22 (a time stamp more), node 0 the root:
//            name offset (4), flags (2), then for a folder the number of
//            children (4) and the index of the first (4), for a file the
//            territory (2), the language (2) and the data offset (4)
//   names    length in UTF-16 units (2), hash (4), the UTF-16 text
//   data     size (4) and the bytes; compressed zlib data starts with the
//            unpacked size (4)
constexpr std::uint16_t kCompressed = 1;
constexpr std::uint16_t kFolder = 2;
constexpr std::uint16_t kCompressedZstd = 4;

class Reader {
public:
    explicit Reader(std::span<const unsigned char> bytes) : bytes_(bytes) {}

    // Whether `length` bytes from `offset` lie inside the file.
    bool holds(std::uint64_t offset, std::uint64_t length) const {
        return offset <= bytes_.size() && length <= bytes_.size() - offset;
    }
    std::uint32_t u32(std::uint64_t at) const {
        const unsigned char* p = bytes_.data() + at;
        return std::uint32_t{p[0]} << 24 | std::uint32_t{p[1]} << 16 | std::uint32_t{p[2]} << 8 | p[3];
    }
    std::uint16_t u16(std::uint64_t at) const {
        const unsigned char* p = bytes_.data() + at;
        return static_cast<std::uint16_t>(p[0] << 8 | p[1]);
    }

private:
    std::span<const unsigned char> bytes_;
};

// A name of a folder or file as rcc writes one: not empty, not "." or "..",
// and without a "/". Any other would make a path that names its own folder or
// one above it, and a walk through the folders would never end.
bool isPlainName(const Reader& file, std::uint64_t text, std::uint16_t length) {
    if (length == 0) return false;
    bool dots = length <= 2;
    for (std::uint16_t i = 0; i < length; ++i) {
        const std::uint16_t unit = file.u16(text + 2 * std::uint64_t{i});
        if (unit == '/') return false;
        dots = dots && unit == '.';
    }
    return !dots;
}

}  // namespace

bool isWellFormed(std::span<const unsigned char> bytes) {
    const Reader file(bytes);
    if (!file.holds(0, 20) || bytes[0] != 'q' || bytes[1] != 'r' || bytes[2] != 'e' || bytes[3] != 's')
        return false;
    const std::uint32_t version = file.u32(4);
    if (version < 1 || version > 3) return false;
    if (version >= 3 && !file.holds(0, 24)) return false;
    const std::uint64_t tree = file.u32(8);
    const std::uint64_t data = file.u32(12);
    const std::uint64_t names = file.u32(16);
    const std::uint64_t nodeSize = version >= 2 ? 22 : 14;
    if (!file.holds(tree, nodeSize) || !file.holds(data, 0) || !file.holds(names, 0)) return false;
    const std::uint64_t nodes = (bytes.size() - tree) / nodeSize;

    std::vector<bool> reached(nodes, false);
    std::vector<std::uint64_t> pending{0};
    reached[0] = true;
    while (!pending.empty()) {
        const std::uint64_t node = tree + pending.back() * nodeSize;
        const bool root = pending.back() == 0;
        pending.pop_back();

        const std::uint64_t name = names + file.u32(node);
        if (!file.holds(name, 6) || !file.holds(name + 6, 2 * std::uint64_t{file.u16(name)})) return false;
        if (!root && !isPlainName(file, name + 6, file.u16(name))) return false;
        const std::uint16_t flags = file.u16(node + 4);
        if (root && !(flags & kFolder)) return false;
        if (flags & kFolder) {
            const std::uint64_t count = file.u32(node + 6);
            const std::uint64_t first = file.u32(node + 10);
            if (first > nodes || count > nodes - first) return false;
            for (std::uint64_t child = first; child < first + count; ++child) {
                // A node reached twice would let a walk of the tree go round for ever.
                if (reached[child]) return false;
                reached[child] = true;
                pending.push_back(child);
            }
            continue;
        }
        if (flags & kCompressedZstd) return false;
        const std::uint64_t at = data + file.u32(node + 10);
        if (!file.holds(at, 4)) return false;
        const std::uint64_t size = file.u32(at);
        if (!file.holds(at + 4, size)) return false;
        if ((flags & kCompressed) && (size < 4 || file.u32(at + 4) > kMostUnpackedSize)) return false;
    }
    return true;
}

}  // namespace tarvelle::rgf
