// TAR.RGF, the resource library: the check of Qt's resource format and, for a
// file it passes, every resource that Qt then reads in place. The bytes end
// where a page that cannot be read begins, so a read past them stops the run
// even inside Qt, which is not instrumented.
#include <sys/mman.h>
#include <unistd.h>

#include <QDirIterator>
#include <QResource>
#include <cstddef>
#include <cstdint>
#include <cstring>

#include "table/ResourceFormat.h"

namespace {

// The input copied to the end of readable pages, a page that cannot be read after it.
class GuardedBytes {
public:
    GuardedBytes(const std::uint8_t* data, std::size_t size) {
        const std::size_t page = static_cast<std::size_t>(sysconf(_SC_PAGESIZE));
        readable_ = (size + page - 1) / page * page;
        length_ = readable_ + page;
        void* block = mmap(nullptr, length_, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
        if (block == MAP_FAILED) __builtin_trap();
        base_ = static_cast<unsigned char*>(block);
        mprotect(base_ + readable_, page, PROT_NONE);
        bytes_ = base_ + readable_ - size;
        if (size > 0) std::memcpy(bytes_, data, size);
    }
    ~GuardedBytes() { munmap(base_, length_); }
    GuardedBytes(const GuardedBytes&) = delete;
    GuardedBytes& operator=(const GuardedBytes&) = delete;
    const unsigned char* bytes() const { return bytes_; }

private:
    unsigned char* base_ = nullptr;
    unsigned char* bytes_ = nullptr;
    std::size_t readable_ = 0;
    std::size_t length_ = 0;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const GuardedBytes guarded(data, size);
    if (!tarvelle::rgf::isWellFormed({guarded.bytes(), size})) return 0;
    const QString root = QStringLiteral("/fuzz");
    if (!QResource::registerResource(guarded.bytes(), root)) return 0;
    QDirIterator entries(QLatin1Char(':') + root, QDir::Files, QDirIterator::Subdirectories);
    while (entries.hasNext()) {
        const QResource resource(entries.next());
        if (resource.isValid()) (void)resource.uncompressedData();
    }
    QResource::unregisterResource(guarded.bytes(), root);
    return 0;
}
