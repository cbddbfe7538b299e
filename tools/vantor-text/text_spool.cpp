/*
 * Stores the text once, as a string for arguments or in a temporary file for a stream, and hands
 * it back as UTF-16 pieces that end between code points. UTF-8 is checked while storing, so check
 * status() before reading. Each Reader keeps its own offset and file position but only points to
 * its spool, which must outlive it and not be moved meanwhile.
 */
#include "tools/vantor-text/text_spool.h"

#include <algorithm>
#include <istream>

#include "runtime/utf.h"
#include "tools/vantor-text/utf8_prefix.h"

namespace vantor::text_tool {

TextSpool TextSpool::ofArguments(const std::vector<std::string>& texts, std::size_t chunkBytes) {
    TextSpool spool;
    // At least one byte: with zero, fill() would add nothing and next() would loop forever.
    spool.chunkBytes_ = std::max<std::size_t>(chunkBytes, 1);
    for (std::size_t i = 0; i < texts.size(); ++i) {
        if (i) spool.text_ += ' ';
        spool.text_ += texts[i];
    }
    if (!runtime::isValidUtf8(spool.text_)) spool.status_ = Status::notUtf8;
    spool.size_ = spool.text_.size();
    return spool;
}

TextSpool TextSpool::ofStream(std::istream& in, std::size_t chunkBytes) {
    TextSpool spool;
    spool.chunkBytes_ = std::max<std::size_t>(chunkBytes, 1);
    spool.file_.reset(std::tmpfile());
    // The start is saved as an fpos_t because that type is opaque; each reader begins from this
    // copy.
    if (!spool.file_ || std::fgetpos(spool.file_.get(), &spool.start_) != 0) {
        spool.status_ = Status::storeFailed;
        return spool;
    }
    std::string buffer(spool.chunkBytes_, '\0');
    std::string pending;  // a code point cut by the chunk's end waits for the next chunk
    char last = 0;
    char beforeLast = 0;
    for (;;) {
        in.read(buffer.data(), static_cast<std::streamsize>(buffer.size()));
        // A short last read sets the stream's fail state but still delivers its bytes, so the
        // count decides when to stop.
        const auto got = static_cast<std::size_t>(in.gcount());
        if (got == 0) break;
        pending.append(buffer.data(), got);
        // With 4-byte chunks, "abcд" arrives as "abc" plus the first byte of д: complete is 3, and
        // that byte waits.
        const std::size_t complete = completeUtf8Prefix(pending);
        const std::string_view ready = std::string_view(pending).substr(0, complete);
        if (!runtime::isValidUtf8(ready)) {
            spool.status_ = Status::notUtf8;
            return spool;
        }
        if (std::fwrite(ready.data(), 1, ready.size(), spool.file_.get()) != ready.size()) {
            spool.status_ = Status::storeFailed;
            return spool;
        }
        spool.size_ += ready.size();
        if (!ready.empty()) {
            // When one byte is ready, the byte before it came from an earlier chunk; this is how a
            // "\r\n" split between chunks is still recognised.
            beforeLast = ready.size() > 1 ? ready[ready.size() - 2] : last;
            last = ready.back();
        }
        pending.erase(0, complete);
    }
    // Tested before the leftover bytes, so a read error inside a code point is not reported as bad
    // UTF-8.
    if (in.bad()) {
        spool.status_ = Status::readFailed;
        return spool;
    }
    if (!pending.empty()) {
        spool.status_ = Status::notUtf8;
        return spool;
    }
    if (std::fflush(spool.file_.get()) != 0) {
        spool.status_ = Status::storeFailed;
        return spool;
    }
    // The final line break is the terminal's, not the text's: "\n", "\r\n" or a lone "\r".
    if (spool.size_ > 0 && last == '\n') {
        // Only the size shrinks; the file keeps the bytes and readers stop at size_. "a\r\n" goes
        // from 3 to 2 to 1, while "a\n\n" loses just one break.
        --spool.size_;
        last = spool.size_ > 0 ? beforeLast : 0;
    }
    if (spool.size_ > 0 && last == '\r') --spool.size_;
    return spool;
}

TextSpool::Reader::Reader(const TextSpool& spool) : spool_(&spool), position_(spool.start_) {}

void TextSpool::Reader::fill() {
    // Bytes not handed out yet move to the front, so a code point cut by the last fill is joined
    // by its remaining bytes.
    raw_.erase(0, rawStart_);
    rawStart_ = 0;
    const auto n =
        static_cast<std::size_t>(std::min<std::uint64_t>(spool_->chunkBytes_, spool_->size_ - offset_));
    if (!spool_->file_) {
        raw_.append(spool_->text_, static_cast<std::size_t>(offset_), n);
    } else {
        std::FILE* file = spool_->file_.get();
        const std::size_t at = raw_.size();
        raw_.resize(at + n);
        // Several readers share the file: each goes back to where it stopped.
        if (std::fsetpos(file, &position_) != 0 || std::fread(raw_.data() + at, 1, n, file) != n ||
            std::fgetpos(file, &position_) != 0)
            throw ReadBackError();
    }
    offset_ += n;
}

// The view points into piece_ and is valid only until the next call on this reader.
std::u16string_view TextSpool::Reader::next(std::uint64_t maxBytes) {
    for (;;) {
        const std::string_view raw = std::string_view(raw_).substr(rawStart_);
        const bool more = offset_ < spool_->size_;
        std::size_t cut = static_cast<std::size_t>(std::min<std::uint64_t>(maxBytes, raw.size()));
        // With maxBytes 1 and "д" the cut moves back to 0, and the step below widens it to the
        // whole 2 bytes.
        cut = codePointStart(raw, cut);
        if (cut == 0 && !raw.empty()) {  // at least one code point
            cut = 1;
            while (cut < raw.size() && (static_cast<unsigned char>(raw[cut]) & 0xC0) == 0x80) ++cut;
        }
        // The buffer may end inside a code point while more text follows. If nothing whole is
        // left, cut becomes 0 and the loop fills again.
        if (cut == raw.size() && more) cut = completeUtf8Prefix(raw);
        if (cut > 0 || !more) {
            piece_ = runtime::utf8ToUtf16Lossy(raw.substr(0, cut));
            rawStart_ += cut;
            lastBytes_ = cut;
            return piece_;
        }
        fill();
    }
}

}  // namespace vantor::text_tool
