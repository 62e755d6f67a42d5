#pragma once
// Runs work in a forked process standing for a second workstation on the same
// file, and waits for it. The pool is emptied on both sides of the fork so
// that no connection crosses it. Returns the child's exit code (the work's
// result), or -1 when it did not exit normally.

#include <sys/wait.h>
#include <unistd.h>

#include <functional>
#include <vector>

#include "platform/database/資料庫.h"

inline std::vector<pid_t> 啟動子行程(int 個數, const std::function<int()>& 工作) {
    資料庫::清空連線池();
    std::vector<pid_t> 行程;
    for (int i = 0; i < 個數; ++i) {
        const pid_t pid = fork();
        if (pid == 0) {
            const int 結果 = 工作();
            資料庫::清空連線池();
            ::_exit(結果);
        }
        行程.push_back(pid);
    }
    return 行程;
}

inline int 等候子行程(pid_t pid) {
    int 狀態 = 0;
    if (pid < 0 || ::waitpid(pid, &狀態, 0) != pid || !WIFEXITED(狀態)) return -1;
    return WEXITSTATUS(狀態);
}
