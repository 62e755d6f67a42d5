// The sales slip form's periphery: the side buttons with Toolbar2 and
// Toolbar3, the query list and the print panel declared with their steps
// (建立周邊); the history take-over, the masters, the buttons that follow the
// mode, the invoice hand-over with its poll and the delivery note's print
// hand-over.

#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>

#include "core/frm說明.h"
#include "core/使用者權限.h"
#include "core/工作階段.h"
#include "core/表單交接.h"
#include "menu/註冊表單開啟.h"
#include "picklists/forms/挑選視窗開啟.h"
#include "platform/database/資料庫.h"
#include "platform/forms/列印面板.h"
#include "platform/forms/功能表單登錄.h"
#include "platform/forms/單據帶入.h"
#include "platform/forms/單據查詢.h"
#include "platform/forms/對話按鈕.h"
#include "platform/system/系統.h"
#include "reports/common/報表陳述.h"
#include "sales/frm審單.h"
#include "sales/frm速查_銷貨.h"
#include "sales/frm銷貨作業系統.h"
#include "sales/銷貨周邊.h"
#include "sales/銷貨審單.h"
#include "sales/銷貨清單.h"

namespace {

bool 限本人業務員() { return 受限制(g(), g().g銷貨作業細部, 8); }

}  // namespace

// The side buttons (two rows of ten under the grid) with Toolbar2 and
// Toolbar3 above the header, each toolbar key running the side button of the
// same key; the query list and the delivery note's print panel.
void frm銷貨作業系統::建立周邊() {
    命令時隱藏(picMEMO);  // whatever Toolbar1 key is clicked
    // The panel stays under the grid, in every layout, and its buttons take
    // the focus when clicked, as the form's own always did.
    // clang-format off
    附屬工具列 = 宣告側邊面板({.面板 = "pic側邊", .按鈕 = {
        {"多址", "多址", "", 0, 0, [this] {
             const 挑選結果 r = 開啟客戶明細輔助視窗(txt客戶代號->text().trimmed(), this);
             auto 欄 = [&](int i) { return r.value(i).toString().trimmed(); };
             if (!欄(1).isEmpty()) cbo送貨地址->setCurrentText(欄(1));
             if (!欄(2).isEmpty()) txt聯絡電話->setText(欄(2));
             if (!欄(3).isEmpty()) txt傳真號碼->setText(欄(3));
             if (!欄(0).isEmpty()) txt聯絡人->setText(欄(0));
             txt發票號碼->setFocus();
         }, &scmd多址},
        {"客戶", "客戶", "客戶管理系統", 0, 1, [this] { 開啟主檔(true); }, &scmd客戶},
        {"產品", "產品", "產品基本資料", 0, 2, [this] { 開啟主檔(false); }},
        {"BOM", "BOM", "", 0, 3, [this] {
             const int 列 = fml明細->目前列();
             交接區().g產品代號 = fml明細->文字(列, 2).trimmed();
             交接區().g產品名稱 = fml明細->文字(列, 3).trimmed();
             顯示註冊表單(QStringLiteral("frm產品明細資料"), QStringLiteral("產品明細資料"), this);
         }, &scmdBOM},
        {"查尾筆", "查尾筆", "查同產品銷貨尾筆資料", 0, 4, [this] { 查歷史("銷貨"); }, &scmd查尾筆},
        {"查報價", "查報價", "查同產品報價尾筆資料", 0, 5, [this] { 查歷史("報價"); }},
        {"查歷史", "銷貨史", "查銷貨歷史資料", 0, 6, [this] { 查歷史("全部"); }, &scmd查歷史},
        {"查單價", "查單價", "查同產品歷史交易單價", 0, 7, [this] {
             const int 列 = fml明細->目前列();
             開啟單價輔助視窗(txt客戶代號->text().trimmed(), lbl客戶簡稱->text().trimmed(),
                              fml明細->文字(列, 2), fml明細->文字(列, 3), this);
         }},
        {"記錄", "記錄", "", 0, 8, [this] { 開啟單據記錄(*this, "銷貨"); }, &scmd記錄},
        {"速查", "速查", "", 0, 9, [this] { 速查單據(*this, 速查宣告()); }, &scmd速查},
        // The voucher the display shows (none on a new slip).
        {"傳票", "傳票", "傳票輸入作業", 1, 0, [this] {
             開啟單據主檔({.允許 = 功能允許(g().g會計細部, 1), .代號 = txt傳票單號->text().trimmed(),
                           .開啟 = [this](const QString& 號) {
                               開啟主檔視窗(QStringLiteral("frm傳票輸入作業"),
                                            QStringLiteral("傳票輸入作業"), 號, this);
                           }});
         }, &scmd傳票},
        {"審單", "審單", "審單", 1, 1, [this] {
             const QString 拒絕 = 銷貨審單::權限訊息(g().是管理者(), g().g銷貨作業細部);
             if (!拒絕.isEmpty()) return 警告訊息(拒絕, QStringLiteral("警告"), this);
             交接區().g單據號碼 = m目前單號;
             bool 已儲存 = false;
             // The dialog writes the stored flag: the box mirrors it, the slip
             // on the screen is no more edited than it was.
             載入([&] { 已儲存 = frm審單(txt審單, this).exec() == QDialog::Accepted; });
             if (已儲存) 更新顯示影像();
         }, &scmd審單},
        {"複製", "複製", "複製", 1, 2, [this] {
             複製單據(*this, {.種類 = QStringLiteral("銷貨"),
                              .錯誤標題 = QStringLiteral("取得銷貨單號流水號錯誤"),
                              .提案 = [](資料庫連線& cn) {
                                  return 銷貨周邊::今日下一單號(cn, 系統時鐘::今天(),
                                                                g().g設定1 == QStringLiteral("1"));
                              }});
         }, &scmd複製},
        {"傳真", "傳真", "傳真號碼", 1, 3, [this] {
             QString 傳真 = txt傳真號碼->text().trimmed(), 聯絡人 = txt聯絡人->text().trimmed();
             寫入列印參數(g(), {{5, 傳真}, {6, 聯絡人}});
             if (!開啟傳真號碼(傳真, 聯絡人, this)) return;
             txt傳真號碼->setText(傳真);
             txt聯絡人->setText(聯絡人);
         }},
        {"經驗", "經驗", "", 1, 4, [this] { 取得經驗傳承(txt客戶代號->text().trimmed(), "顯示"); },
         &scmd經驗},
        {"說明", "說明", "", 1, 5, [this] { frm說明(this).exec(); }, &scmd說明},
        {"發票", "發票", "發票列印作業", 1, 6, [this] { 轉發票(); }, &scmd發票},
        {"發票號碼", "末筆", "末筆發票號碼", 1, 7, [this] { 取得前次發票號碼(); }, &scmd發票號碼}},
        .工具列 = {
            {"Toolbar2", {{"查歷史", "查歷史", "查銷貨歷史資料"}, {"查尾筆", "查尾筆", "查銷貨尾筆資料"},
                          {"查報價", "查報價", "查報價尾筆資料"}, {"查單價", "查單價", "查單價"}}, 綁定(Toolbar2)},
            {"Toolbar3", {{"審單", "審單", "審單"}, {"記錄", "記錄", "記錄"}, {"複製", "複製", "複製"},
                          {"客戶", "客戶", "客戶管理系統"}, {"產品", "產品", "產品基本資料"},
                          {"速查", "速查", "速查"}}, 綁定(Toolbar3)}},
        .明細下 = true});
    // clang-format on
    scmdBOM->setVisible(g().g設定11 == QStringLiteral("1"));
    scmd說明->setVisible(g().g設定9 != QStringLiteral("1"));
    Timer1 = new QTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    QObject::connect(Timer1, &QTimer::timeout, this, [this] { 發票號碼輪詢(); });
    QObject::connect(txt發票號碼, &QLineEdit::textChanged, this, [this](const QString& t) {
        Timer1->stop();
        scmd發票號碼->setEnabled(t.trimmed().isEmpty());
    });

    // Query mode: six filters (已審單 and 未審單 exclusive) and three orders;
    // option 2 picks a salesperson, the others a customer.
    查詢_ = new 單據查詢(銷貨清單::定義(), this);
    宣告單據查詢(
        查詢_, [this] { return 銷貨清單::排序(查詢_->排序()); },
        [this](查詢條件& w) {
            銷貨清單::加入篩選(w,
                               {chk退貨->isChecked(), chk未請款->isChecked(), chk成本異常->isChecked(),
                                chk未審單->isChecked(), chk已審單->isChecked(), chk未回簽->isChecked()},
                               限本人業務員() ? std::optional(g().g業務員代號) : std::nullopt);
        });
    chk未回簽 = 查詢_->加入篩選(QStringLiteral("chk未回簽"), QStringLiteral("未回簽"));
    chk已審單 = 查詢_->加入篩選(QStringLiteral("chk已審單"), QStringLiteral("已審單"));
    chk未審單 = 查詢_->加入篩選(QStringLiteral("chk未審單"), QStringLiteral("未審單"));
    單據查詢::互斥(chk已審單, chk未審單);
    chk成本異常 = 查詢_->加入篩選(QStringLiteral("chk成本異常"), QStringLiteral("毛利異常"));
    chk未請款 = 查詢_->加入篩選(QStringLiteral("chk未請款"), QStringLiteral("未請款"));
    chk退貨 = 查詢_->加入篩選(QStringLiteral("chk退貨"), QStringLiteral("退貨"));
    opt排序 = 查詢_->加入排序(
        QStringLiteral("opt排序"), QStringLiteral("排序"),
        {QStringLiteral("銷貨單號"), QStringLiteral("銷貨日期"), QStringLiteral("客戶代號")});
    查詢_->挑選 = [this](const QString& 鍵) {
        const 挑選結果 r = 查詢_->選擇() == 銷貨清單::業務員
                               ? 開啟業務輔助視窗(鍵, false, 限本人業務員(), this)
                               : 開啟客戶輔助視窗(鍵, 限本人業務員(), this);
        return r.value(1).toString();
    };

    // Print mode: the layout, and the options shown while 選項 is ticked;
    // at first 表1, 中一刀, no amounts, remarks or heading, the large font.
    // The layout chosen shows the options it prints.
    const auto 選擇報表 = [this](int 索引) {
        if (索引 != 0) {
            // The preprinted form and 表2 print amounts on the dot-matrix paper.
            sopt金額[0]->setChecked(true);
            sopt紙張大小[0]->setChecked(true);
        }
        pic備註->setVisible(索引 == 0);
        pic紙張大小->setVisible(索引 != 1);
        pic抬頭->setVisible(索引 == 1);
    };
    宣告單據列印({.轉Excel = true,
                  .報表 = {QStringLiteral("表1"), QStringLiteral("套表"), QStringLiteral("表2")},
                  .選擇時 = 選擇報表,
                  .報表列名稱 = QStringLiteral("pic選擇報表")});
    sopt選擇報表 = 報表選項;
    std::tie(chk選, pic選) =
        加入列印勾選面板(QStringLiteral("chk選"), QStringLiteral("選項"), QStringLiteral("pic選"));
    const QStringList 是否 = {QStringLiteral("是"), QStringLiteral("否")};
    // clang-format off
    std::tie(pic字體大小, sopt字體大小) = 加入列印選項列(pic選, "pic字體大小", "sopt字體大小", "字體大小:", {"大(11)", "小(10)"});
    std::tie(pic作業系統, sopt金額) = 加入列印選項列(pic選, "pic作業系統", "sopt金額", "列印金額:", 是否, 1);
    std::tie(pic紙張大小, sopt紙張大小) = 加入列印選項列(pic選, "pic紙張大小", "sopt紙張大小", "紙張大小:", {"中一刀", "A4"});
    std::tie(pic備註, sopt備註) = 加入列印選項列(pic選, "pic備註", "sopt備註", "列印備註:", 是否, 1);
    std::tie(pic抬頭, sopt抬頭) = 加入列印選項列(pic選, "pic抬頭", "sopt抬頭", "列印抬頭:", 是否, 1);
    // clang-format on
    scmd邊界設定 = 對話按鈕(QStringLiteral("scmd邊界設定"), QStringLiteral("邊界設定"), pic列印);
    pic列印->額外區()->addWidget(scmd邊界設定);
    pic列印->選擇條件(0);
    選擇報表(0);
    QObject::connect(scmd邊界設定, &QPushButton::clicked, this, [this] {
        顯示註冊表單(QStringLiteral("frm送貨單_邊界設定"), QStringLiteral("邊界設定"), this);
    });
}

void frm銷貨作業系統::模式變更(const QString& 模式) {
    單據表單::模式變更(模式);
    if (模式 != 模式::新增 && 模式 != 模式::修改) return;
    // A new slip (and 修改 until a slip is shown) has nothing to approve,
    // copy, invoice or poll. Back in 新增 from the query or print panel the
    // order number is open again (a new slip's own start enables it as well).
    Timer1->stop();
    客戶審單複製鈕(false, false);
    scmd發票->setEnabled(false);
    scmdBOM->setEnabled(false);
    if (模式 == 模式::新增) 按鈕(QStringLiteral("下單號"))->setEnabled(true);
}

int frm銷貨作業系統::顯示記錄(const QString& 鍵) {
    Timer1->stop();
    const int r = 單據表單::顯示記錄(鍵);
    if (r == 0) {
        客戶審單複製鈕(true, false);
        scmd發票->setEnabled(true);
        更新毛利();
    }
    return r;
}

// ---- The side buttons' steps ------------------------------------------------------------

// The window's columns 2..8 into the same columns of new lines.
void frm銷貨作業系統::查歷史(const QString& 視窗模式) {
    fml明細->完成編輯();
    const 多選結果 r = 開啟歷史資料視窗(視窗模式, txt客戶代號->text().trimmed(),
                                        lbl客戶簡稱->text().trimmed(), this);
    if (r.已確認) 帶入歷史明細(*this, r.列, {.目標欄 = {2, 3, 4, 5, 6, 7, 8}});
}

// The slip's customer or the current line's product, as its master knows it
// (none found: the master opens on none).
void frm銷貨作業系統::開啟主檔(bool 客戶) {
    const QString 功能 = 客戶 ? QStringLiteral("客戶管理系統") : QStringLiteral("產品基本資料");
    const QString 代號 = (客戶 ? txt客戶代號->text() : fml明細->文字(fml明細->目前列(), 2)).trimmed();
    開啟單據主檔({.允許 = 功能允許(客戶 ? g().g基本資料細部 : g().g產品管理細部, 1),
                  .錯誤標題 = 客戶 ? QStringLiteral("依客戶代號取得客戶資料錯誤")
                                   : QStringLiteral("依產品代號取得產品資料錯誤"),
                  .讀取 = [&](資料庫連線& cn) {
                      return 客戶 ? 銷貨輸入::客戶主檔代號(cn, 代號, 限定業務員())
                                  : 銷貨輸入::產品主檔代號(cn, 代號);
                  },
                  .開啟 = [&](const QString& 號) {
                      開啟主檔視窗(QStringLiteral("frm") + 功能, 功能, 號, this);
                  }});
}

單據速查宣告 frm銷貨作業系統::速查宣告() {
    return {.種類 = QStringLiteral("銷貨"),
            .開啟 = [this] { frm速查_銷貨(this).exec(); },
            .找 = 銷貨周邊::速查單號,
            .顯示 = [this](const QString& 單號) { 依銷貨單號顯示資料(單號); }};
}

void frm銷貨作業系統::速查(const QString& 單號, const QString& 客戶) {
    速查結果(*this, 速查宣告(), 單號, 客戶);
}

// ---- The invoice hand-over ------------------------------------------------------------

void frm銷貨作業系統::轉發票() {
    if (!功能權限(功能允許(g().g電子發票細部, 1), this)) return;
    for (const QString& 問 :
         銷貨周邊::轉發票詢問(chk不開發票->isChecked(), chk月結發票->isChecked()))
        if (!詢問訊息(問, QStringLiteral("詢問"), this)) return;
    // The invoice is made from the stored slip: what was changed on the
    // screen since it was shown goes, after the user agreed.
    if (m已編輯 && !記錄訊息::確定還原(this)) return;
    if (!依銷貨單號顯示資料(m目前單號)) return;
    // More than four lines are split over several invoices first, unless the
    // slip has a valid invoice already.
    const auto 不分張 = m明細筆數 <= 4 ? std::optional(true)
                                       : 連線讀取(QStringLiteral("錯誤"), [this](資料庫連線& cn) {
                                             return 銷貨周邊::有有效發票(cn, m目前單號);
                                         });
    if (!不分張) return;
    if (!*不分張) {
        交接區().g傳回單號 = m目前單號;
        交接區().gPickConfirmed = false;
        if (!顯示註冊表單(QStringLiteral("frm多張發票號碼"), QStringLiteral("多張發票號碼"),
                          this) ||
            !交接區().gPickConfirmed)
            return;
        // The split dialog stored the last invoice number on the slip.
        載入([&] { txt發票號碼->setText(交接區().g主檔代號); });
        更新顯示影像();
    }
    銷貨周邊::交給發票(交接區(), {txt銷貨單號->text(), cbo稅率別->currentText(), txt發票號碼->text(),
                                  txt合計->text(), txt稅額->text(), txt總計->text()});
    const QString 表單 = QStringLiteral("frm發票列印作業");
    if (QWidget* 開啟中 = 主選單::開啟中功能表單(表單); 開啟中 && 開啟中->isVisible())
        return 錯誤訊息(QStringLiteral("發票列印作業已開啟，請先關閉再執行此功能！"),
                        QStringLiteral("錯誤"), this);
    // The poll runs while the invoice form is open (not at all when it cannot
    // open); back from it, the slip as stored now, its invoice number included.
    Timer1->start(1000);
    if (顯示註冊表單(表單, QStringLiteral("發票列印作業"), this))
        依銷貨單號顯示資料(m目前單號);
    else
        Timer1->stop();
}

void frm銷貨作業系統::發票號碼輪詢() {
    if (m目前單號.isEmpty()) return;
    // None after a failed read (the next tick tries again) or for a slip no
    // more stored.
    const auto 號碼 =
        連線讀取({}, [&](資料庫連線& cn) { return 銷貨周邊::發票號碼(cn, m目前單號, m原單別); });
    if (!號碼 || !*號碼 || **號碼 == txt發票號碼->text()) return;
    // The box mirrors the stored slip; its change handler stops the poll.
    載入([&] { txt發票號碼->setText(**號碼); });
    更新顯示影像();
}

void frm銷貨作業系統::取得前次發票號碼() {
    const auto 號碼 = 連線讀取(QStringLiteral("取得前次發票號碼錯誤"), [](資料庫連線& cn) {
        忙碌游標 忙;
        return 銷貨周邊::前次發票號碼(cn);
    });
    if (!號碼) return;
    if (!號碼->isEmpty()) txt發票號碼->setText(*號碼);
    txt發票號碼->setFocus();
}

void frm銷貨作業系統::準備列印面板() {
    單據表單::準備列印面板();
    if (取得送貨單選項設定服務) 取得送貨單選項設定服務(*this);
}

void frm銷貨作業系統::列印(const QString& 列印方式) {
    if (!列印送貨單服務)
        return 提示訊息(QStringLiteral("「列印送貨單」功能尚未提供!"), QStringLiteral("訊息"), this);
    // 列印 prints; 預覽列印 previews; 轉Excel exports on the preview's way.
    列印送貨單服務(*this, 列印方式 != QStringLiteral("列印"),
                   列印方式 == QStringLiteral("轉Excel") ? 列印方式 : QString());
}
