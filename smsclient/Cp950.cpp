#include "smsclient/Cp950.h"

#include <iconv.h>

#include <cerrno>

namespace corvane {
namespace {

class Converter {
  public:
    Converter(const char* to, const char* from) : cd_(iconv_open(to, from)) {}
    ~Converter() {
        if (ok()) iconv_close(cd_);
    }
    Converter(const Converter&) = delete;
    Converter& operator=(const Converter&) = delete;

    bool ok() const { return cd_ != reinterpret_cast<iconv_t>(-1); }

    // Converts the whole input; skipLength tells how many input bytes to
    // replace by one "?" when the converter stops at an unconvertible or
    // invalid sequence.
    template <class SkipLength>
    std::string Run(std::string_view in, SkipLength skipLength) {
        std::string out;
        if (!ok()) {
            out.assign(in.size(), '?');
            return out;
        }
        char buffer[256];
        char* inPtr = const_cast<char*>(in.data());
        size_t inLeft = in.size();
        while (inLeft > 0) {
            char* outPtr = buffer;
            size_t outLeft = sizeof buffer;
            size_t r = iconv(cd_, &inPtr, &inLeft, &outPtr, &outLeft);
            out.append(buffer, static_cast<size_t>(outPtr - buffer));
            if (r != static_cast<size_t>(-1)) break;
            if (errno == E2BIG) continue;
            // EILSEQ or EINVAL (a sequence cut at the end): replace and go on.
            size_t skip = skipLength(std::string_view(inPtr, inLeft));
            if (skip == 0 || skip > inLeft) skip = 1;
            out += '?';
            inPtr += skip;
            inLeft -= skip;
            iconv(cd_, nullptr, nullptr, nullptr, nullptr);
        }
        char* outPtr = buffer;
        size_t outLeft = sizeof buffer;
        iconv(cd_, nullptr, nullptr, &outPtr, &outLeft);
        out.append(buffer, static_cast<size_t>(outPtr - buffer));
        return out;
    }

  private:
    iconv_t cd_;
};

// Length of the UTF-8 sequence that starts the text (1 for a stray byte).
size_t Utf8SequenceLength(std::string_view s) {
    unsigned char b = static_cast<unsigned char>(s[0]);
    size_t n = b >= 0xF0 ? 4 : b >= 0xE0 ? 3 : b >= 0xC0 ? 2 : 1;
    if (n > s.size()) return 1;
    for (size_t i = 1; i < n; ++i)
        if ((static_cast<unsigned char>(s[i]) & 0xC0) != 0x80) return 1;
    return n;
}

// Length of the Big5 character that starts the bytes: a lead byte 0x81-0xFE
// takes its trail byte with it when that byte can be a trail byte at all
// (0x40-0x7E, 0xA1-0xFE); otherwise the next byte is a character of its own
// and must not be lost with the bad lead byte.
size_t Big5SequenceLength(std::string_view s) {
    unsigned char b = static_cast<unsigned char>(s[0]);
    if (b < 0x81 || b > 0xFE || s.size() < 2) return 1;
    unsigned char t = static_cast<unsigned char>(s[1]);
    return ((t >= 0x40 && t <= 0x7E) || (t >= 0xA1 && t <= 0xFE)) ? 2 : 1;
}

}  // namespace

std::string ToCp950(std::string_view utf8) {
    Converter c("CP950", "UTF-8");
    return c.Run(utf8, Utf8SequenceLength);
}

std::string FromCp950(std::string_view bytes) {
    Converter c("UTF-8", "CP950");
    return c.Run(bytes, Big5SequenceLength);
}

}  // namespace corvane
