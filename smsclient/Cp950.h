#pragma once
// Conversion between UTF-8 and the gateway's code page, Big5 (CP950).

#include <string>
#include <string_view>

namespace corvane {

// UTF-8 to CP950 bytes. A character the code page cannot encode, and a byte
// that is not valid UTF-8, becomes "?".
std::string ToCp950(std::string_view utf8);

// CP950 bytes to UTF-8. A byte sequence that is not valid CP950 becomes "?".
std::string FromCp950(std::string_view bytes);

}  // namespace corvane
