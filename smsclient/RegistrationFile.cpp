#include "smsclient/RegistrationFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <fstream>
#include <vector>

#include "smsclient/IDrusilSMS.h"

namespace corvane {
namespace {

bool WriteAll(int fd, const std::string& text) {
    size_t done = 0;
    while (done < text.size()) {
        ssize_t n = write(fd, text.data() + done, text.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        done += static_cast<size_t>(n);
    }
    return true;
}

// Writes the text to a temporary file in the same folder and renames it over
// the file.
bool ReplaceFile(const std::filesystem::path& file, const std::string& text) {
    std::string temp = file.string() + ".XXXXXX";
    int fd = mkstemp(temp.data());
    if (fd < 0) return false;
    bool ok = WriteAll(fd, text) && fchmod(fd, 0644) == 0 && fsync(fd) == 0;
    ok = close(fd) == 0 && ok;
    if (ok) ok = rename(temp.c_str(), file.c_str()) == 0;
    if (!ok) unlink(temp.c_str());
    return ok;
}

}  // namespace

bool UpdateRegistrationFile(const std::filesystem::path& file,
                            std::initializer_list<std::string_view> progIds,
                            const std::string& libraryPath) {
    std::vector<std::string> kept;
    std::error_code ec;
    if (std::filesystem::exists(file, ec)) {
        if (!std::filesystem::is_regular_file(file, ec)) return false;
        std::ifstream in(file);
        if (!in) return false;
        for (std::string line; std::getline(in, line);) {
            if (!line.empty() && line.back() == '\r') line.pop_back();
            if (line.empty()) continue;
            std::string progId = line.substr(0, line.find('\t'));
            bool ours = false;
            for (std::string_view id : progIds)
                ours |= SameId(progId.c_str(), std::string(id).c_str());
            if (!ours) kept.push_back(line);
        }
        if (in.bad()) return false;
    } else if (ec) {
        return false;
    }
    if (!libraryPath.empty())
        for (std::string_view id : progIds) kept.push_back(std::string(id) + '\t' + libraryPath);

    if (kept.empty()) {
        std::filesystem::remove(file, ec);
        return !ec;
    }
    std::string text;
    for (const std::string& line : kept) text += line + '\n';
    return ReplaceFile(file, text);
}

}  // namespace corvane
