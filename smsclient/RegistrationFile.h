#pragma once
// The registration file beside the library: one line per ProgID,
// "ProgID<TAB>absolute library path". It stands in for the registry entries
// of an in-process component.

#include <filesystem>
#include <initializer_list>
#include <string>
#include <string_view>

namespace corvane {

// Points each of the ProgIDs at libraryPath, or removes their lines when
// libraryPath is empty; other lines stay. The file is replaced whole through
// a temporary file, so a reader never sees half of it; a file left without
// lines is removed. Returns false when the file could not be read or written.
bool UpdateRegistrationFile(const std::filesystem::path& file,
                            std::initializer_list<std::string_view> progIds,
                            const std::string& libraryPath);

}  // namespace corvane
