#pragma once
// What a PDF reader finds in a report's PDF, read by pdftotext (poppler), and
// the check that it is the text the pages drew: every character a page draws
// is found, and no CJK radical or compatibility ideograph is found that no
// page drew (Qt's writer mapped common characters to them: 日 read as ⽇).

#include <gtest/gtest.h>

#include <QBuffer>
#include <QFile>
#include <QProcess>
#include <QSet>
#include <QStandardPaths>
#include <QTemporaryDir>

#include "platform/reporting/報表文件.h"
#include "platform/reporting/報表版面.h"
#include "platform/reporting/報表輸出.h"

// The text pdftotext reads from the PDF; a null string when pdftotext is not
// installed (the caller skips).
inline QString pdftotext文字(const QByteArray& pdf) {
    const QString 程式 = QStandardPaths::findExecutable(QStringLiteral("pdftotext"));
    if (程式.isEmpty()) return {};
    QTemporaryDir 夾;
    const QString 檔 = 夾.filePath(QStringLiteral("t.pdf"));
    QFile f(檔);
    if (!f.open(QIODevice::WriteOnly) || f.write(pdf) != pdf.size()) return QStringLiteral("?");
    f.close();
    QProcess p;
    p.start(程式, {QStringLiteral("-enc"), QStringLiteral("UTF-8"), 檔, QStringLiteral("-")});
    if (!p.waitForFinished(60000) || p.exitCode() != 0) return QStringLiteral("?");
    return QString::fromUtf8(p.readAllStandardOutput());
}

inline bool 是部首或相容字(char16_t c) {
    return (c >= 0x2E80 && c <= 0x2FDF) || (c >= 0xF900 && c <= 0xFAFF);
}

// The characters beyond ASCII the document's pages draw (blanks left out).
inline QSet<char16_t> 畫出的字(const 報表文件& 文件) {
    QSet<char16_t> 字;
    for (int i = 0; i < 文件.頁數(); ++i) {
        const 報表頁 頁 = 文件.頁(i);
        for (const 繪製項& 項 : 頁.項目)
            if (項.類 == 繪製項::種類::文字)
                for (const QChar c : 文件.解析文字(項))
                    if (c.unicode() >= 0x80 && !c.isSpace() && !c.isSurrogate())
                        字.insert(c.unicode());
    }
    return 字;
}

inline ::testing::AssertionResult PDF文字相符(const QString& 讀到, const 報表文件& 文件) {
    const QSet<char16_t> 畫 = 畫出的字(文件);
    QSet<char16_t> 讀;
    for (const QChar c : 讀到) 讀.insert(c.unicode());
    QString 少了, 多了;
    for (const char16_t c : 畫)
        if (!讀.contains(c)) 少了 += QChar(c);
    for (const char16_t c : 讀)
        if (是部首或相容字(c) && !畫.contains(c)) 多了 += QChar(c);
    if (少了.isEmpty() && 多了.isEmpty()) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure()
           << "not found: " << 少了.toStdString() << "; found, never drawn: " << 多了.toStdString();
}

// The layout's PDF read by pdftotext (null when it is not installed), and
// checked against what its pages drew.
inline QString 檢查報表PDF文字(報表版面& 版面) {
    QBuffer 緩衝;
    緩衝.open(QIODevice::WriteOnly);
    QString 錯誤;
    EXPECT_TRUE(報表輸出::寫入PDF(版面, &緩衝, &錯誤)) << 錯誤.toStdString();
    const QString 讀到 = pdftotext文字(緩衝.data());
    if (!讀到.isNull()) {
        EXPECT_TRUE(PDF文字相符(讀到, *版面.文件()));
    }
    return 讀到;
}

#define 需要PDFTOTEXT()                                                              \
    do {                                                                             \
        if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty()) { \
            GTEST_SKIP() << "pdftotext (poppler-utils) is not installed";            \
        }                                                                            \
    } while (0)
