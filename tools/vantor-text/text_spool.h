#pragma once
// The text a command works on, readable from the start as often as the command needs, in
// bounded memory: arguments are held as they are, standard input is copied to an anonymous
// temporary file as it arrives. Standard input loses its final line break, as it always did.

#include <cstdint>
#include <cstdio>
#include <iosfwd>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace vantor::text_tool {

class TextSpool {
public:
    static constexpr std::size_t kChunkBytes = 64 * 1024;

    enum class Status {
        ok,
        notUtf8,     // the input is not valid UTF-8
        readFailed,  // standard input reported an error before its end
        storeFailed  // the temporary copy could not be made
    };

    // Reading the temporary copy back failed (the disk went away under it).
    class ReadBackError : public std::runtime_error {
    public:
        ReadBackError() : std::runtime_error("cannot read back the temporary copy of the input") {}
    };

    // The text in pieces of whole code points, from the start; any number may be open at once.
    class Reader {
    public:
        // The next piece as UTF-16: at most `maxBytes` bytes of the UTF-8 text (at least one
        // code point), empty at the end. Throws ReadBackError.
        std::u16string_view next(std::uint64_t maxBytes = UINT64_MAX);
        // The UTF-8 length of the last piece.
        std::size_t lastBytes() const { return lastBytes_; }

    private:
        friend class TextSpool;
        explicit Reader(const TextSpool& spool);
        void fill();

        const TextSpool* spool_;
        std::uint64_t offset_ = 0;  // bytes of the text moved into raw_ so far
        std::fpos_t position_{};    // in the file: where the next fill reads
        std::string raw_;           // bytes read, from rawStart_ on not handed out yet
        std::size_t rawStart_ = 0;
        std::u16string piece_;
        std::size_t lastBytes_ = 0;
    };

    // The arguments joined by single spaces.
    static TextSpool ofArguments(const std::vector<std::string>& texts, std::size_t chunkBytes = kChunkBytes);
    // All of `in`, read `chunkBytes` at a time; check status().
    static TextSpool ofStream(std::istream& in, std::size_t chunkBytes = kChunkBytes);

    Status status() const { return status_; }
    std::uint64_t size() const { return size_; }  // bytes of UTF-8
    Reader reader() const { return Reader(*this); }
    std::size_t chunkBytes() const { return chunkBytes_; }

private:
    struct FileCloser {
        void operator()(std::FILE* file) const { std::fclose(file); }
    };

    TextSpool() = default;

    Status status_ = Status::ok;
    std::size_t chunkBytes_ = kChunkBytes;
    std::uint64_t size_ = 0;
    std::string text_;                             // the arguments' text
    std::unique_ptr<std::FILE, FileCloser> file_;  // or standard input's copy
    std::fpos_t start_{};
};

}  // namespace vantor::text_tool
