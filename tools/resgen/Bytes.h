#pragma once
// Building little-endian file formats byte by byte, and writing them out.

#include <cstdint>
#include <filesystem>
#include <string_view>
#include <vector>

#include "archive/FileBytes.h"

namespace vuzla::resgen {

using Bytes = std::vector<std::uint8_t>;

inline void AppendLittleEndian(Bytes& bytes, std::uint32_t value, int size)
{
    for (int i = 0; i < size; ++i)
        bytes.push_back(static_cast<std::uint8_t>(value >> (8 * i)));
}

inline void AppendText(Bytes& bytes, std::string_view text)
{
    bytes.insert(bytes.end(), text.begin(), text.end());
}

// Writes the whole file, creating its folder; throws, with the system's reason, when it
// cannot.
inline void WriteFileBytes(const Bytes& bytes, const std::filesystem::path& file)
{
    if (file.has_parent_path())
        std::filesystem::create_directories(file.parent_path());
    vuzla::WriteFileBytes(file, bytes);
}

}  // namespace vuzla::resgen
