#pragma once
// Makes writes fail for the life of the object, for every user root included:
// a file may not grow past 位元組 bytes (the process's file-size limit), and a
// write past it fails with EFBIG instead of ending the process. For tests of
// what a failed write leaves behind; file permissions do not stop root.

#include <sys/resource.h>

#include <csignal>

class 檔案大小上限 {
  public:
    explicit 檔案大小上限(rlim_t 位元組) {
        舊信號_ = std::signal(SIGXFSZ, SIG_IGN);
        getrlimit(RLIMIT_FSIZE, &舊_);
        rlimit 新 = 舊_;
        新.rlim_cur = 位元組;
        setrlimit(RLIMIT_FSIZE, &新);
    }
    ~檔案大小上限() {
        setrlimit(RLIMIT_FSIZE, &舊_);
        std::signal(SIGXFSZ, 舊信號_);
    }
    檔案大小上限(const 檔案大小上限&) = delete;
    檔案大小上限& operator=(const 檔案大小上限&) = delete;

  private:
    rlimit 舊_{};
    void (*舊信號_)(int) = nullptr;
};
