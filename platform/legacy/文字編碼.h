#pragma once
// Big5 or UTF-8: what the bytes of an older system's file say of their
// encoding, one record (or line) at a time, and what a whole file's records
// say together. Big5 pairs whose bytes are each valid two-byte UTF-8 (蘇 is
// C4 AC, "Ĭ" in UTF-8) and UTF-8 Chinese whose bytes are valid Big5 pairs
// (貿業 reads as "鞎踵平") read both ways: such a record proves nothing, and
// only leans to the reading that looks like what was written. A record is
// read in the one encoding that reads it, or, reading both ways, in the one
// the file's other records prove when it leans that way too; otherwise the
// choice is left to whoever reads the file (asked, never guessed).

#include <QByteArray>
#include <QString>
#include <QVector>

namespace 文字編碼 {

enum class 編碼 { 未定, UTF8, Big5 };

// "UTF-8", "Big5" ("" for 未定).
QString 名稱(編碼 e);

// What one record's bytes (its values together) say.
enum class 判讀 {
    ASCII,       // the same either way
    只UTF8,      // only UTF-8 reads it
    只Big5,      // only strict Big5 reads it
    兩可似UTF8,  // both read it, and its UTF-8 reading looks written: Chinese
                 // that Big5 has, Latin letters in words (José, Müller), signs
                 // beside what they mark (Acme®, 10°)
    兩可似Big5,  // both read it, and UTF-8 gives stray letters, other scripts or
                 // signs ("Ĭ", "ĬK", "౤j" from 鈺大)
    皆非,        // neither reads it
};
// 滿欄: which values fill their field to its last byte (a dBase field): such
// a value may end in a character its writer cut at the field's width, and
// is judged by its whole characters (完整長度). A value that does not decode
// whole is otherwise never read in that encoding: a sequence cut short at
// its end is no character.
判讀 判讀記錄(const QVector<QByteArray>& 值們, const QVector<bool>& 滿欄 = {});
inline 判讀 判讀文字(const QByteArray& 位元組) { return 判讀記錄({位元組}); }
// The encoding a record proves (只UTF8, 只Big5), else 未定.
編碼 證明(判讀 r);
// The encoding a record that reads both ways leans to, else 未定.
編碼 傾向(判讀 r);
inline bool 兩可(判讀 r) { return r == 判讀::兩可似UTF8 || r == 判讀::兩可似Big5; }

// The bytes in one encoding, decoded whole; *好 set false when they are not
// of it, a character cut short at the end included (the text is then not
// to be shown: it holds replacement characters).
QString 解碼(const QByteArray& 位元組, 編碼 e, bool* 好);
// The bytes of a value up to its last whole character when it ends in a
// character cut short in that encoding (the start of a UTF-8 sequence
// without all its bytes, a Big5 lead byte without its trail) and all
// before that is whole; else all of them.
qsizetype 完整長度(const QByteArray& 位元組, 編碼 e);
// "C4 AC B0 4F": the bytes of a text that cannot be read, for a message;
// with 最多, its first 最多 bytes and "…" when there are more.
QString 十六進位(const QByteArray& 位元組, int 最多 = -1);

// A record kept to show in a question or a refusal: where it stands in the
// file (1-based) and its values' bytes.
struct 樣本 {
    int 序號 = 0;
    QVector<QByteArray> 值;
};

// The records of a file judged together. 加入 each record in turn (a BOM
// counts as the file's word for UTF-8); then:
// - 不一致: records prove both encodings (or Big5 under a BOM): the file
//   is to be refused, naming them;
// - 檔案編碼: the encoding the records (or the BOM) prove, 未定 when none;
// - 疑問: records that read both ways and are not settled by the file: all
//   of them when nothing proves the file's encoding, else those that lean
//   to the other one. They are read as 答 says (未定: refused).
class 判定 {
  public:
    static constexpr int 樣本上限 = 5;

    explicit 判定(bool 有BOM = false) : 有BOM_(有BOM) {}
    // 可疑問 false: the record is judged for the proof only (a heading line
    // nobody stores).
    void 加入(int 序號, const QVector<QByteArray>& 值們, 判讀 r, bool 可疑問 = true);

    bool 有BOM() const { return 有BOM_; }
    bool 不一致() const { return (有BOM_ || 只UTF8_.筆數 > 0) && 只Big5_.筆數 > 0; }
    編碼 檔案編碼() const;
    bool 是疑問(判讀 r) const;
    qint64 疑問筆數() const;
    QVector<樣本> 疑問樣本() const;
    // The question's default answer: the encoding the file's other records
    // (or its BOM) prove, else the one most doubtful records lean to.
    編碼 建議() const;
    qint64 只能筆數(編碼 e) const { return e == 編碼::UTF8 ? 只UTF8_.筆數 : 只Big5_.筆數; }
    const QVector<樣本>& 只能樣本(編碼 e) const {
        return e == 編碼::UTF8 ? 只UTF8_.樣本們 : 只Big5_.樣本們;
    }

    void 設答(編碼 答) { 答_ = 答; }
    編碼 答() const { return 答_; }
    // The encoding a record is read in: the one that alone reads it, the
    // file's, or the answer for a doubtful one (未定 until answered); a
    // record neither reads is judged in the file's (Big5 when none).
    編碼 記錄編碼(判讀 r) const;

  private:
    struct 類 {
        qint64 筆數 = 0;
        QVector<樣本> 樣本們;
        void 加(int 序號, const QVector<QByteArray>& 值們);
    };
    bool 有BOM_;
    類 只UTF8_, 只Big5_, 似UTF8_, 似Big5_;
    編碼 答_ = 編碼::未定;
};

}  // namespace 文字編碼
