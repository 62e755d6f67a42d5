// The sales slip's entry: the stored slip shown and the save's checks, the
// header's parties looked up or picked, the customer's memo, a new slip's
// defaults, a slip with receipts locked; the lines' look-ups, prices and
// totals.

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QToolButton>

#include "core/工作階段.h"
#include "core/日期欄位.h"
#include "core/表單交接.h"
#include "core/通用工具.h"
#include "data/銷貨單別.h"
#include "picklists/forms/挑選視窗開啟.h"
#include "platform/database/資料庫.h"
#include "platform/formats/十進位.h"
#include "platform/forms/Enter事件.h"
#include "platform/forms/單據對象.h"
#include "platform/forms/欄位工具.h"
#include "platform/forms/訊息.h"
#include "sales/frm銷貨作業系統.h"
#include "slips/庫存過帳.h"

namespace {
QString 數(double v) { return 資料庫::數字文字(v); }

using 填入對應 = QVector<表頭對應<銷貨客戶填入>>;
using F = 銷貨客戶填入;
// What a customer puts into the header before its tax rate and billing month
// are taken, and after them (the display of a stored slip takes the latter).
// clang-format off
const 填入對應 客戶前段{
    {"txt客戶代號", &F::客戶代號}, {"lbl客戶簡稱", &F::客戶簡稱}, {"txt聯絡電話", &F::聯絡電話},
    {"txt傳真號碼", &F::傳真號碼}, {"txt聯絡人", &F::聯絡人}, {"cbo稅率別", &F::稅率別},
    {"txt業務代號", &F::業務員代號}, {"lbl業務名稱", &F::業務員名稱}};
const 填入對應 客戶後段{{"lbl客戶簡稱", &F::客戶簡稱}, {"chk月結發票", &F::月結發票},
                        {"chk不開發票", &F::不開發票}, {"txt客戶產品", &F::客戶產品}};
// clang-format on
}  // namespace

void frm銷貨作業系統::修改記錄() {
    客戶審單複製鈕(true);
    m目前單號.clear();
    單據表單::修改記錄();
    if (m目前單號.isEmpty()) 客戶審單複製鈕(false);
}

int frm銷貨作業系統::顯示單據(const QString& 單號) {
    客戶審單複製鈕(true);
    picMEMO->hide();
    return 單據表單::顯示單據(單號);
}

void frm銷貨作業系統::顯示表頭(const 銷貨顯示資料& d) {
    const 銷貨表頭& h = d.單.表頭;
    const 銷貨客戶& 客戶 = d.客戶;
    // A slip whose customer is no longer on record is not shown: the
    // customer box stays empty with the rest of the cleared screen and the
    // display fails (宣告步驟's 有效), so no save posts to that code again.
    if (!d.有客戶) {
        txt客戶代號->clear();
        return;
    }
    m發票稅率 = 客戶.發票稅率;  // the customer's rate and closing day for the slip shown
    m結帳日 = 客戶.結帳日;
    m顯示單 = d.單;
    m顯示影像 = 銷貨資料::影像(d.單);
    // The customer's addresses first: the stored one is then chosen among them.
    cbo送貨地址->addItems(銷貨輸入::送貨地址(客戶));
    // The stored totals stand.
    表頭顯示(pic表頭, h, 表頭對應_);
    // A tax kind outside the list (an older slip's "免稅") is shown as stored,
    // so that a save keeps it.
    表頭_.設定值(QStringLiteral("cbo稅率別"), h.稅率別.trimmed());
    // So is a kind that tells neither 銷貨 nor 退貨 (單別待定 asks for it);
    // the one an earlier slip showed leaves the list.
    while (cbo單別->count() > 2) cbo單別->removeItem(2);
    表頭_.設定值(QStringLiteral("cbo單別"), h.單別);
    if (!客戶.客戶代號.isEmpty()) {
        表頭顯示(pic表頭, 銷貨輸入::客戶填入(客戶), 客戶後段);
        txt經驗傳承->setPlainText(客戶.經驗傳承);
    }
    lbl業務名稱->setText(d.業務名稱);
    txt傳票單號->setText(d.傳票ID);
}

// ---- The header ------------------------------------------------------------------------

void frm銷貨作業系統::首次載入() {
    // The Enter steps of these boxes run before Enter moves on.
    按Enter時(txt異動日期, [this] {
        if (txt請款年月->isReadOnly()) return;
        補零日期欄位(txt異動日期, 7);
        if (const 命名檢查 c = 銷貨輸入::銷貨日期檢查(txt異動日期->text()); c.失敗) {
            說明檢查(c);
            return;
        }
        // A slip with receipts keeps its billing month (收款鎖定).
        if (txt請款年月->isEnabled())
            txt請款年月->setText(取得請款年月(m結帳日, txt異動日期->text()));
    });
    // The customer, the salesperson and the driver: typed (code or name) or
    // chosen in their pick-lists.
    // clang-format off
    設定對象查找(this, {
        .代號 = txt客戶代號, .挑選鈕 = scmd客戶代號,
        .查詢 = [this](const QString& 鍵) {
            銷貨客戶 c;
            連線試行(g().g連線字串, QStringLiteral("依客戶代號取得客戶資料錯誤"), this,
                     [&](資料庫連線& cn) { 銷貨查詢::客戶(cn, 鍵, false, 限定業務員(), &c); });
            return c.客戶代號;
        },
        .挑選 = [this](const QString& 鍵) {
            return 開啟客戶輔助視窗(鍵, 細部位置(8), this).value(0).toString().trimmed();
        },
        .填入 = [this](const QString& 代號) {
            if (資料庫::val(m已收金額) != 0) return;  // a slip with receipts keeps its customer
            if (代號.isEmpty() || !依客戶代號填入(代號, true)) 填入客戶({});
        },
        .下一欄 = txt聯絡電話, .未選填入 = true});
    for (const bool 司機 : {false, true})
        設定對象查找(this, {
            .代號 = 司機 ? txt司機 : txt業務代號, .挑選鈕 = 司機 ? scmd司機代號 : scmd業務代號,
            .查詢 = [this](const QString& 鍵) {
                QString 代號, 名稱;
                連線試行(g().g連線字串, QStringLiteral("依業務代號取得業務資料錯誤"), this,
                         [&](資料庫連線& cn) { 銷貨查詢::業務(cn, 鍵, 限定業務員(), &代號, &名稱); });
                return 代號;
            },
            .挑選 = [this, 司機](const QString& 鍵) {
                return 開啟業務輔助視窗(鍵, 司機, !司機 && 細部位置(8), this).value(0).toString().trimmed();
            },
            .填入 = [this, 司機](const QString& 代號) {
                QString 名稱;
                if (!代號.isEmpty())
                    連線試行(g().g連線字串, QStringLiteral("依業務代號取得業務資料錯誤"), this,
                             [&](資料庫連線& cn) { 名稱 = 銷貨查詢::業務名稱(cn, 代號, false); });
                if (司機) {
                    txt司機->setText(名稱);
                    txt司機代號->setText(代號);
                } else {
                    txt業務代號->setText(代號);
                    lbl業務名稱->setText(名稱);
                }
            },
            .空白不查 = true, .未選填入 = true, .按鈕全部 = !司機,
            .按鈕下一欄 = 司機 ? static_cast<QWidget*>(txt業務代號) : cbo送貨地址});
    // clang-format on
    取得所有片語資料(g().g連線字串);
    新增記錄();
}

void frm銷貨作業系統::取得經驗傳承(const QString& 客戶代號, const QString& 顯示) {
    txt經驗傳承->clear();
    const auto 經驗 = 連線讀取(QStringLiteral("取得經驗傳承錯誤"),
                               [&](資料庫連線& cn) { return 銷貨查詢::經驗傳承(cn, 客戶代號); });
    if (!經驗) return;
    txt經驗傳承->setPlainText(*經驗);
    if (!顯示.isEmpty()) picMEMO->show();
}

void frm銷貨作業系統::儲存經驗傳承(const QString& 客戶代號) {
    儲存備忘(*this, {.錯誤標題 = QStringLiteral("儲存經驗傳承錯誤"),
                     .無對象訊息 = QStringLiteral("查無此客戶, MEMO資料未儲存!"),
                     .寫入 = [&](資料庫連線& cn) {
                         return 銷貨查詢::儲存經驗傳承(cn, 客戶代號, txt經驗傳承->toPlainText());
                     }});
}

void frm銷貨作業系統::卸載() {
    交接區().g產品視窗範圍.clear();
    單據表單::卸載();
}

void frm銷貨作業系統::新單據() {
    cbo稅率別->setCurrentText(QStringLiteral("外稅"));
    txt異動日期->setText(今日民國日期());
    按鈕(QStringLiteral("下單號"))->setEnabled(true);
    客戶審單複製鈕(true);
    客戶審單複製鈕(false, false);
    收款鎖定({});
    固定業務員();
    m原單別.clear();
    txt經驗傳承->clear();
    picMEMO->hide();  // the labels the display fills were emptied with the screen
    if (細部位置(8) && !g().g業務員代號.isEmpty()) {
        txt業務代號->setText(g().g業務員代號);
        lbl業務名稱->setText(g().g使用者);
    }
    if (!交接區().g轉銷貨客戶代號.isEmpty()) {
        const QString 代號 = 交接區().g轉銷貨客戶代號;
        交接區().g轉銷貨客戶代號.clear();
        依客戶代號填入(代號, false);
    }
    cbo單別->setFocus();
}

bool frm銷貨作業系統::依客戶代號填入(const QString& 代號, bool 含停用) {
    銷貨客戶 c;
    const auto 有 = 連線讀取(QStringLiteral("依客戶代號取得客戶資料錯誤"), [&](資料庫連線& cn) {
        return 銷貨查詢::客戶(cn, 代號, 含停用, 限定業務員(), &c);
    });
    if (!有.value_or(false)) return false;
    填入客戶(c);
    return true;
}

// The customer's header (the tax kind before the customer's tax rate: its
// change totals the lines at the rate of the customer shown before).
void frm銷貨作業系統::填入客戶(const 銷貨客戶& c) {
    const F f = 銷貨輸入::客戶填入(c);
    表頭顯示(pic表頭, f, 客戶前段);
    m發票稅率 = c.發票稅率;
    m結帳日 = c.結帳日;
    txt請款年月->setText(取得請款年月(c.結帳日, txt異動日期->text()));
    cbo送貨地址->clear();
    cbo送貨地址->addItems(f.送貨地址);  // the first one chosen
    if (!f.備註.isEmpty()) txt備註->setText(f.備註);
    表頭顯示(pic表頭, f, 客戶後段);
    if (!c.客戶代號.isEmpty()) 取得經驗傳承(c.客戶代號, {});
    // Lines typed before the customer was chosen were totalled at the rate
    // then in force: their tax follows the customer's rate now, or the slip
    // would be saved with a tax of another rate.
    if (!載入中() && m明細筆數 > 0) 計算合計金額();
}

// The received amount of the slip shown ("" none): a slip with receipts
// keeps its kind, customer, billing month and tax kind (and its number:
// 可修改單號); the receipt panel shows the amount.
void frm銷貨作業系統::收款鎖定(const QString& 已收金額) {
    m已收金額 = 已收金額;
    const double 已收 = 資料庫::val(已收金額);
    收付鎖定(this, {pic收款紀錄, lbl已收金額, 銷貨輸入::收款鎖定欄}, 銷貨輸入::已收標籤(已收), 已收 != 0);
}

// Under 設定5 the salesperson of a slip is not changed.
void frm銷貨作業系統::固定業務員() {
    if (g().g設定5 != QLatin1String("1")) return;
    唯讀欄位(txt業務代號);
    scmd業務代號->setEnabled(false);
}

// A slip whose stored kind tells neither a sale nor a return (an older
// file's '' or 退回) is shown with that kind; before it is changed the clerk
// says which it is: the box is opened (receipts or not: the service keeps
// the side they were written off on) and the clerk asked. Saved as it
// stands, the service refuses it.
void frm銷貨作業系統::單別待定(const QString& 單別) {
    if (目前模式() != 模式::修改 || 銷貨單別::可辨(單別)) return;
    設定欄位可編輯({cbo單別}, true);
    cbo單別->setFocus();
    提示訊息(銷貨輸入::單別待定訊息.arg(單別.trimmed().isEmpty() ? QStringLiteral("空白") : 單別),
             QStringLiteral("訊息"), this);
}

bool frm銷貨作業系統::可修改單號() const { return 資料庫::val(m已收金額) == 0; }

// None after a failed read (said nothing): the display reports the failure.
QString frm銷貨作業系統::開啟拒絕(const QString& 單號) {
    if (!細部位置(8)) return {};
    return 連線讀取({}, [&](資料庫連線& cn) { return 銷貨輸入::開啟拒絕(cn, 單號, g().g業務員代號); })
        .value_or(QString());
}

// The buttons switched by name, wherever the form has them: the customer's
// pick button (含客戶), the approval and copy buttons and Toolbar3's actions.
void frm銷貨作業系統::客戶審單複製鈕(bool 可, bool 含客戶) {
    QStringList 名{"scmd審單", "scmd複製", "審單", "複製"};
    if (含客戶) 名 << QStringLiteral("scmd客戶代號");
    設定具名按鈕(名, 可);
}

// ---- The lines -------------------------------------------------------------------------

// A product entry: found, its line filled; a failed read leaves the entry
// as typed (the line counts).
bool frm銷貨作業系統::查找產品(int 列, const QString& 代號) {
    if (代號.isEmpty()) return false;
    銷貨產品 p;
    const auto 有 = 連線讀取(QStringLiteral("依產品代號取得產品資料錯誤"),
                             [&](資料庫連線& cn) { return 銷貨查詢::產品(cn, 代號, false, &p); });
    if (!有) return true;
    if (*有) 加入產品(列, p);
    return *有;
}

// A quantity typed: the customer's price of that quantity (when there is
// one above 0), the amount, the stock warnings of a new slip.
bool frm銷貨作業系統::數量已輸入(int 列) {
    const QString 代號 = fml明細->文字(列, 2).trimmed();
    連線試行(g().g連線字串, QStringLiteral("依產品代號取得產品資料錯誤"), this, [&](資料庫連線& cn) {
        if (!代號.isEmpty()) {
            依客戶產品與數量取得成本價格(txt客戶代號->text(), 代號, fml明細->數值(列, 4));
            if (交接區().g查詢單價 > 0) fml明細->設定數值(列, 6, 交接區().g查詢單價);
        }
        計算小計(列);
        const double 數量 = fml明細->數值(列, 4);
        // The component check has its own error; a failed one warns as short.
        const auto 元件足夠 = [&] {
            return 連線讀取(QStringLiteral("檢查依產品代號扣BOM庫存錯誤"),
                            [&](資料庫連線& c) { return 庫存過帳::元件不缺(c, 代號, 數量); })
                .value_or(false);
        };
        for (const QString& m : 銷貨輸入::數量庫存警告(cn, 代號, 數量, cbo單別->currentText(),
                                                       m作業模式() == 模式::新增,
                                                       g().g設定7 == QLatin1String("1"), 元件足夠))
            警告訊息(m, QStringLiteral("警告"), this);
    });
    return true;
}

// A unit price typed: the warning of a price under the cost price (the
// totals first), the amount.
bool frm銷貨作業系統::單價已輸入(int 列) {
    const QString 代號 = fml明細->文字(列, 2).trimmed();
    連線試行(g().g連線字串, QStringLiteral("依產品代號取得產品資料錯誤"), this, [&](資料庫連線& cn) {
        if (const QString w = 銷貨輸入::成本警告(cn, 代號, fml明細->數值(列, 6)); !w.isEmpty()) {
            計算合計金額();
            警告訊息(w, QStringLiteral("警告"), this);
        }
        計算小計(列);
    });
    return true;
}

void frm銷貨作業系統::計算小計(int 列) {
    fml明細->設定數值(列, 7, 四捨五入(fml明細->數值(列, 4) * fml明細->數值(列, 6), 0));
}

// Once a cell's steps ran (the product, quantity and price columns' own
// steps first): the line counts, the totals again.
void frm銷貨作業系統::明細已輸入(int 列, int, bool, const QString&) {
    if (列 < 1) return;
    if (m明細筆數 < 列) m明細筆數 = 列;
    設定明細按鈕();
    計算合計金額();
}

// The price looked up into g查詢單價: -1 until it is read (and after a
// failure, said under 標題).
void frm銷貨作業系統::查詢單價(const QString& 標題, const std::function<double(資料庫連線&)>& 讀) {
    交接區().g查詢單價 = -1;
    忙碌游標 忙;
    連線試行(g().g連線字串, 標題, this, [&](資料庫連線& cn) { 交接區().g查詢單價 = 讀(cn); });
}

void frm銷貨作業系統::依客戶代號與產品代號取得成本價格(const QString& 客戶, const QString& 產品) {
    查詢單價(QStringLiteral("依客戶代號與產品代號取得成本價格錯誤"),
             [&](資料庫連線& cn) { return 銷貨查詢::產品單價(cn, 客戶, 產品); });
}

void frm銷貨作業系統::依客戶產品與數量取得成本價格(const QString& 客戶, const QString& 產品,
                                                   double 數量) {
    查詢單價(QStringLiteral("依客戶產品與數量取得成本價格錯誤"), [&](資料庫連線& cn) {
        return 銷貨查詢::數量單價(cn, 客戶, 產品, 數量, g().g設定9 == QLatin1String("1"));
    });
}

// The product pick-list (of the customer's products under 客戶產品 "V"):
// the products picked follow the last line, numbered on from the highest
// line number; the totals again.
bool frm銷貨作業系統::產品挑選(const QString& 鍵) {
    const 多選結果 挑 = 開啟產品輔助視窗(
        鍵, txt客戶產品->text().trimmed() == QLatin1String("V") ? QStringLiteral("-9") : QString(),
        txt客戶代號->text().trimmed(), this);
    if (!挑.已確認) return false;
    附加挑選列(挑.列, 1, 1,
               [this](int 列, const QVector<QVariant>& r) { 加入產品(列, 銷貨輸入::挑選產品(r)); });
    計算合計金額();
    return true;
}

void frm銷貨作業系統::加入產品(int 列, const 銷貨產品& p) {
    double 單價 = p.建議售價;
    if (g().g設定9 != QLatin1String("1")) {
        依客戶代號與產品代號取得成本價格(txt客戶代號->text(), p.產品代號);
        if (交接區().g查詢單價 >= 0) 單價 = 交接區().g查詢單價;
    }
    // 代號, 名稱, 單位, 單價, 成本價格
    寫入明細列(列, 銷貨輸入::產品明細列(p, 單價), 銷貨明細欄(), {2, 3, 5, 6, 8});
}

void frm銷貨作業系統::明細選取變更() {
    顯示片語選單();
    設定明細按鈕();
    明細游標已移動();
}

void frm銷貨作業系統::明細游標已移動() {
    const int 列 = fml明細->目前列();
    const QString 代號 = fml明細->文字(列, 2).trimmed();
    設定具名按鈕({QStringLiteral("查單價")},
                 !代號.isEmpty() || !fml明細->文字(列, 3).trimmed().isEmpty());
    lbl庫存數->clear();
    lbl成本價->clear();
    scmdBOM->setEnabled(false);
    if (代號.isEmpty()) return;
    連線試行(g().g連線字串, QStringLiteral("依產品代號取得產品資料錯誤"), this,
             [&](資料庫連線& cn) {
                 const auto p = 銷貨輸入::列產品(cn, 代號);
                 lbl庫存數->setText(數(p.庫存數量));
                 scmdBOM->setEnabled(p.有BOM);
             });
    lbl成本價->setText(數(fml明細->數值(列, 8)));
}

void frm銷貨作業系統::計算合計金額() {
    補目前序號(1);  // a current line without a number gets the next free one
    const bool 重算小計 = g().g設定4 == QLatin1String("1");
    auto 明細 = 表格轉明細(銷貨明細欄(), m明細筆數);
    const auto t = 銷貨資料::重算合計(明細, cbo稅率別->currentText(), m發票稅率, 重算小計);
    // 小計 (under 設定4), 成本
    寫回明細欄(明細, 銷貨明細欄(), 重算小計 ? QVector<int>{7, 9} : QVector<int>{9});
    // Written without the typed totals' steps.
    const QSignalBlocker b1(txt合計), b2(txt稅額), b3(txt總計);
    顯示合計(t);
    lbl成本->setText(數(t.成本));
}
