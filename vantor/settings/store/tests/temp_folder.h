/*
 * Gives each test a folder of its own, plus helpers that write and read files as raw bytes. The
 * folder lives as long as its object, so whatever uses the files should be declared after it.
 */
#pragma once
// A fresh folder under the system's temporary folder, removed with everything in it.

#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <string_view>

namespace vantor::testing {

class TempFolder {
public:
    TempFolder() {
        std::random_device random;
        const auto base = std::filesystem::temp_directory_path();
        // create_directory() returns false when the folder already exists, so a name in use leads
        // to a new draw; other errors throw and end the loop.
        do {
            _path = base / ("vantor-test-" + std::to_string(random()) + std::to_string(random()));
        } while (!std::filesystem::create_directory(_path));
    }
    ~TempFolder() {
        // A destructor must not throw, so errors in the removal are ignored.
        std::error_code error;
        std::filesystem::remove_all(_path, error);
    }
    // A copy would remove the same folder a second time, or while the other object still uses it.
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::filesystem::path& path() const { return _path; }
    std::filesystem::path operator/(std::string_view name) const { return _path / name; }

private:
    std::filesystem::path _path;
};

inline void writeBytes(const std::filesystem::path& path, std::string_view bytes) {
    // The stream closes on return, so the bytes can be read right after the call.
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

inline std::string readBytes(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

}  // namespace vantor::testing
