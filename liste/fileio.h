// Reading and writing whole files, with German reasons when that fails.
#pragma once

#include <cstddef>
#include <string>

// Sources larger than this are refused rather than read whole.
constexpr std::size_t SOURCE_SIZE_LIMIT = 64 * 1024 * 1024;

struct FileRead {
  std::string bytes;
  std::string error;  // why the file could not be read; empty when it was
};

// Reads a regular file whole; one larger than `limit` is refused before
// anything is read. Directories, devices and FIFOs are refused unread.
FileRead ReadWholeFile(const std::string& path, std::size_t limit = SOURCE_SIZE_LIMIT);

// Writes the bytes to a temporary file beside the target and renames it
// into place, so that nobody reads a file half written; returns why that
// failed, or empty.
std::string WriteWholeFile(const std::string& path, const std::string& bytes);
