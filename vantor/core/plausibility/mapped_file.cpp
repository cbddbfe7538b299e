// The platform-neutral part of a mapped file: ownership moves, the mapping ends with it.
#include "vantor/core/plausibility/mapped_file.h"

#include <utility>

namespace vantor {

MappedFile::MappedFile(MappedFile&& other) noexcept
    : data_(std::exchange(other.data_, nullptr)),
      size_(std::exchange(other.size_, 0)),
      error_(std::exchange(other.error_, "not opened")) {}

MappedFile& MappedFile::operator=(MappedFile&& other) noexcept {
    if (this != &other) {
        release();
        data_ = std::exchange(other.data_, nullptr);
        size_ = std::exchange(other.size_, 0);
        error_ = std::exchange(other.error_, "not opened");
    }
    return *this;
}

MappedFile::~MappedFile() {
    release();
}

}  // namespace vantor
