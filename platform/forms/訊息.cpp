/*
 * Sends each message through 顯示訊息, which drops repeats inside a merging scope, runs the hook
 * before an error and passes the message to the service in force. The pointers below are shared
 * state and own nothing. Scopes and recorders put back the pointer they found, so nested ones must
 * end in reverse order.
 */
#include "platform/forms/訊息.h"

#include <cstdio>

namespace {

// Null by constant initialisation, before any start-up code runs, so a registration made before
// main is not overwritten.
訊息服務* 目前 = nullptr;
QSet<QString>* 合併 = nullptr;
訊息服務* 預設 = nullptr;
void (*錯誤之前)() = nullptr;

// Without any message box (a program without the form kit): the text goes to
// the error output and the answer is the one of a box closed without a button.
class 無視窗訊息服務 : public 訊息服務 {
public:
    訊息回答 顯示(const 訊息& m, QWidget*) override {
        std::fprintf(stderr, "%s: %s\n", qUtf8Printable(m.標題), qUtf8Printable(m.內容));
        switch (m.按鈕) {
            case 訊息按鈕::確定: return 訊息回答::確定;
            case 訊息按鈕::確定取消:
            case 訊息按鈕::是否取消:
            case 訊息按鈕::重試取消: return 訊息回答::取消;
            case 訊息按鈕::是否: return 訊息回答::否;
        }
        return 訊息回答::確定;
    }
};

}  // namespace

void 設定訊息服務(訊息服務* 服務) { 目前 = 服務; }

void 設定預設訊息服務(訊息服務* 服務, void (*錯誤前)()) {
    預設 = 服務;
    錯誤之前 = 錯誤前;
}

訊息服務& 目前訊息服務() {
    static 無視窗訊息服務 無視窗;
    return 目前 ? *目前 : 預設 ? *預設 : 無視窗;
}

訊息合併範圍::訊息合併範圍(QSet<QString>& 已顯示) : 先前_(合併) { 合併 = &已顯示; }

訊息合併範圍::~訊息合併範圍() { 合併 = 先前_; }

訊息回答 顯示訊息(const QString& 內容, 訊息按鈕 按鈕, 訊息圖示 圖示, const QString& 標題,
                  QWidget* 父視窗, int 預設按鈕) {
    // A lone 確定 has a known answer, so only it can be skipped; the text alone is compared,
    // whatever the title or icon.
    if (合併 && 按鈕 == 訊息按鈕::確定) {
        if (合併->contains(內容)) return 訊息回答::確定;
        合併->insert(內容);
    }
    // Comes after the repeat check, so a skipped error does not run the hook.
    if (圖示 == 訊息圖示::錯誤 && 錯誤之前) 錯誤之前();
    訊息 m{內容, 標題, 按鈕, 圖示, 預設按鈕};
    return 目前訊息服務().顯示(m, 父視窗);
}

void 提示訊息(const QString& 內容, const QString& 標題, QWidget* 父視窗) {
    顯示訊息(內容, 訊息按鈕::確定, 訊息圖示::資訊, 標題, 父視窗);
}

void 警告訊息(const QString& 內容, const QString& 標題, QWidget* 父視窗) {
    顯示訊息(內容, 訊息按鈕::確定, 訊息圖示::驚嘆, 標題, 父視窗);
}

void 錯誤訊息(const QString& 內容, const QString& 標題, QWidget* 父視窗) {
    顯示訊息(內容, 訊息按鈕::確定, 訊息圖示::錯誤, 標題, 父視窗);
}

bool 詢問訊息(const QString& 內容, const QString& 標題, QWidget* 父視窗, bool 預設否) {
    return 顯示訊息(內容, 訊息按鈕::是否, 訊息圖示::詢問, 標題, 父視窗, 預設否 ? 1 : 0) ==
           訊息回答::是;
}

訊息記錄器::訊息記錄器() : 先前服務(目前) { 設定訊息服務(this); }

訊息記錄器::~訊息記錄器() { 設定訊息服務(先前服務); }

訊息回答 訊息記錄器::顯示(const 訊息& m, QWidget*) {
    已顯示.append(m);
    if (!回答佇列.isEmpty()) return 回答佇列.dequeue();
    switch (m.按鈕) {
        case 訊息按鈕::確定:
        case 訊息按鈕::確定取消: return 訊息回答::確定;
        case 訊息按鈕::是否:
        case 訊息按鈕::是否取消: return 訊息回答::是;
        case 訊息按鈕::重試取消: return 訊息回答::重試;
    }
    return 訊息回答::確定;
}
