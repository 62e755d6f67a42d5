#pragma once
// Where a layout's rows come from: an abstract row source (a query the layout
// runs itself, an adapter over a recordset) or the print array that a form hands
// to the layout's 取得欲列印陣列資料.

#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVector>
#include <functional>
#include <memory>

// A two-dimensional print array, fields by rows: 值(欄, 列), both from 0, as a
// recordset hands out all its rows at once. Column names are optional; a bound
// field may name a column by name or by its index ("0", "1", ...).
class 列印陣列 {
  public:
    列印陣列() = default;
    列印陣列(int 欄數, int 列數);

    int 欄數() const { return 欄數_; }
    int 列數() const { return 列數_; }
    bool 是空的() const { return 欄數_ == 0 || 列數_ == 0; }
    // Upper bounds of the two dimensions (-1 when empty), as the layouts use them.
    int 欄上限() const { return 欄數_ - 1; }
    int 列上限() const { return 列數_ - 1; }

    QVariant 值(int 欄, int 列) const;
    // The value as text, trimmed; a missing or null value is an empty text.
    QString 文字(int 欄, int 列) const;
    void 設定值(int 欄, int 列, const QVariant& 值);

    const QStringList& 欄名() const { return 欄名_; }
    void 設定欄名(const QStringList& 名稱) { 欄名_ = 名稱; }

    // Builds an array from rows given row by row (each row a list of field values).
    static 列印陣列 由列建立(const QVector<QVector<QVariant>>& 列資料,
                             const QStringList& 欄名 = {});

  private:
    int 欄數_ = 0;
    int 列數_ = 0;
    QVector<QVariant> 資料_;  // column-major: 欄 * 列數 + 列
    QStringList 欄名_;
};

// A forward-only source of rows. The engine opens it once, reads the column names,
// then pulls rows one at a time, so a long query streams.
class 報表資料來源 {
  public:
    virtual ~報表資料來源() = default;
    // Opens the source; on failure returns false with a readable reason.
    virtual bool 開啟(QString* 錯誤) = 0;
    virtual QStringList 欄名() const = 0;
    // The next row into 列 (one value per column); false at the end.
    virtual bool 讀取下一筆(QVector<QVariant>* 列) = 0;
};

// Rows of a print array, one row per array row.
class 陣列資料來源 : public 報表資料來源 {
  public:
    explicit 陣列資料來源(列印陣列 陣列);
    bool 開啟(QString* 錯誤) override;
    QStringList 欄名() const override;
    bool 讀取下一筆(QVector<QVariant>* 列) override;

  private:
    列印陣列 陣列_;
    int 位置_ = 0;
};

// Rows produced by a function (tests, generated lists, adapters).
class 函式資料來源 : public 報表資料來源 {
  public:
    using 產生函式 = std::function<bool(QVector<QVariant>*)>;
    函式資料來源(QStringList 欄名, 產生函式 產生);
    bool 開啟(QString* 錯誤) override;
    QStringList 欄名() const override { return 欄名_; }
    bool 讀取下一筆(QVector<QVariant>* 列) override { return 產生_(列); }

  private:
    QStringList 欄名_;
    產生函式 產生_;
};
