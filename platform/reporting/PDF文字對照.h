#pragma once
// The text map of a report's PDF made to give the characters the report drew.
//
// Qt's PDF writer maps each glyph it embeds back to a character through the
// font alone: the lowest code point the font draws with that glyph. Noto CJK
// draws many common characters with the glyph of a radical or of a symbol
// below them (日 with ⽇ U+2F47, 金 with ⾦, 山 with ⼭, ～ with 〜), so a PDF's
// search and copy gave the radical where the page shows 日. 文字對照收集 is
// told the text of every page as it is drawn and knows, font by font, which
// character the page drew with each such glyph; 文字對照修正 is the device the
// writer writes through: it passes the bytes on unchanged except the values
// of the fonts' ToUnicode maps, each replaced by the character drawn (four
// hexadecimal digits for four, so no offset in the file moves).

#include <QFont>
#include <QHash>
#include <QIODevice>
#include <QPointer>
#include <QSet>
#include <QString>
#include <functional>

class 報表頁;
class 報表文件;

class 文字對照收集 {
  public:
    // The texts a page draws, with the fonts they are drawn in.
    void 加入(const 報表頁& 頁, const 報表文件& 文件);
    void 加入(const QFont& 字型, const QString& 文字);
    // What the writer's map gives for a glyph shared by several characters
    // (the lowest of them) -> the character this document drew with it.
    QHash<char16_t, char16_t> 替換表() const;

  private:
    struct 字型字元 {
        QFont 字型;
        QSet<char16_t> 字元;
    };
    QHash<QString, 字型字元> 字型們_;  // by the font's face (family, weight, style)
};

class 文字對照修正 : public QIODevice {
  public:
    // 替換: asked once, when the first map comes (the writer writes its fonts
    // after the last page).
    文字對照修正(QIODevice* 目標, std::function<QHash<char16_t, char16_t>()> 替換);
    ~文字對照修正() override;
    bool isSequential() const override { return true; }
    // Writes what is held back (the end of the file).
    bool 完成();

  protected:
    qint64 readData(char*, qint64) override { return -1; }
    qint64 writeData(const char* 資料, qint64 長度) override;

  private:
    bool 送出(const QByteArray& 位元組);
    void 修正區段(QByteArray& 區段);

    QPointer<QIODevice> 目標_;
    std::function<QHash<char16_t, char16_t>()> 取得替換_;
    QHash<char16_t, char16_t> 替換_;
    bool 已取得_ = false;
    bool 失敗_ = false;
    bool 區段中_ = false;  // inside a map's "beginbfrange" ... "endbfrange"
    QByteArray 暫留_;      // bytes held back: a marker may be cut between two writes
};
