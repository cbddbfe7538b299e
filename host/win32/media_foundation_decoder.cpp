#include "host/win32/media_foundation_decoder.h"

#include <windows.h>
// windows.h first: the headers below need its types.
#include <mfapi.h>
#include <mfidl.h>
#include <mfreadwrite.h>
#include <shlwapi.h>

#include <algorithm>

#include "host/common/wav_image.h"

// mfplat exports it, but the mingw headers do not declare it.
extern "C" HRESULT WINAPI MFCreateMFByteStreamOnStream(IStream* stream, IMFByteStream** byteStream);

namespace vantor::win32 {

namespace {

// Releases a COM pointer at the end of its scope.
template <class T>
struct Released {
    T* p = nullptr;
    ~Released() {
        if (p) p->Release();
    }
};

}  // namespace

MediaFoundationDecoder::~MediaFoundationDecoder() {
    if (started_) MFShutdown();
}

std::optional<std::vector<std::uint8_t>> MediaFoundationDecoder::decode(std::span<const std::uint8_t> file) {
    if (file.empty()) return std::nullopt;
    if (!started_) {
        if (FAILED(MFStartup(MF_VERSION, MFSTARTUP_LITE))) return std::nullopt;
        started_ = true;
    }
    Released<IStream> memory{SHCreateMemStream(file.data(), static_cast<UINT>(file.size()))};
    if (!memory.p) return std::nullopt;
    Released<IMFByteStream> bytes;
    if (FAILED(MFCreateMFByteStreamOnStream(memory.p, &bytes.p))) return std::nullopt;
    Released<IMFAttributes> streamAttributes;
    if (SUCCEEDED(bytes.p->QueryInterface(IID_PPV_ARGS(&streamAttributes.p))))
        streamAttributes.p->SetString(MF_BYTESTREAM_CONTENT_TYPE, L"audio/mpeg");
    Released<IMFSourceReader> reader;
    if (FAILED(MFCreateSourceReaderFromByteStream(bytes.p, nullptr, &reader.p))) return std::nullopt;
    const DWORD stream = static_cast<DWORD>(MF_SOURCE_READER_FIRST_AUDIO_STREAM);
    Released<IMFMediaType> wanted;
    if (FAILED(MFCreateMediaType(&wanted.p))) return std::nullopt;
    wanted.p->SetGUID(MF_MT_MAJOR_TYPE, MFMediaType_Audio);
    wanted.p->SetGUID(MF_MT_SUBTYPE, MFAudioFormat_PCM);
    wanted.p->SetUINT32(MF_MT_AUDIO_BITS_PER_SAMPLE, 16);
    if (FAILED(reader.p->SetCurrentMediaType(stream, nullptr, wanted.p))) return std::nullopt;
    Released<IMFMediaType> actual;
    if (FAILED(reader.p->GetCurrentMediaType(stream, &actual.p))) return std::nullopt;
    UINT32 channels = 0, rate = 0, bits = 0;
    actual.p->GetUINT32(MF_MT_AUDIO_NUM_CHANNELS, &channels);
    actual.p->GetUINT32(MF_MT_AUDIO_SAMPLES_PER_SECOND, &rate);
    actual.p->GetUINT32(MF_MT_AUDIO_BITS_PER_SAMPLE, &bits);
    if (channels == 0 || rate == 0 || bits != 16) return std::nullopt;
    const std::size_t block = channels * 2u;
    const std::size_t limit = static_cast<std::size_t>(rate) * kSeconds * block;
    std::vector<std::uint8_t> pcm;
    while (pcm.size() < limit) {
        DWORD flags = 0;
        Released<IMFSample> sample;
        if (FAILED(reader.p->ReadSample(stream, 0, nullptr, &flags, nullptr, &sample.p))) break;
        if (flags & MF_SOURCE_READERF_ENDOFSTREAM) break;
        if (!sample.p) continue;
        Released<IMFMediaBuffer> buffer;
        if (FAILED(sample.p->ConvertToContiguousBuffer(&buffer.p))) break;
        BYTE* data = nullptr;
        DWORD length = 0;
        if (FAILED(buffer.p->Lock(&data, nullptr, &length))) break;
        const std::size_t take = std::min<std::size_t>(length, limit - pcm.size());
        pcm.insert(pcm.end(), data, data + take);
        buffer.p->Unlock();
    }
    pcm.resize(pcm.size() - pcm.size() % block);
    if (pcm.empty()) return std::nullopt;
    return wrapPcm16(static_cast<int>(channels), rate, pcm);
}

}  // namespace vantor::win32
