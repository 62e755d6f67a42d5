#include "accounting/cash/frm現金傳票.h"

#include <QAction>
#include <QCheckBox>
#include <QLineEdit>

#include "accounting/傳票表單共用.h"
#include "core/工作階段.h"
#include "core/表單交接.h"
#include "core/通用工具.h"
#include "platform/database/資料庫.h"
#include "platform/forms/功能表單登錄.h"
#include "platform/forms/忙碌游標.h"
#include "platform/forms/查詢面板.h"
#include "platform/forms/欄位工具.h"
#include "platform/forms/訊息.h"
#include "platform/forms/附屬工具列.h"
#include "platform/grid/清單表格.h"
#include "platform/grid/試算表格.h"
#include "platform/system/系統.h"

註冊功能表單類別(frm現金支出傳票);
註冊功能表單類別(frm現金收入傳票);

namespace {
// The line columns, 1-based, in the stored order.
const QVector<QString 現金傳票明細::*>& 明細欄() {
    static const QVector<QString 現金傳票明細::*> 欄{&現金傳票明細::會計科目, &現金傳票明細::科目名稱,
                                                     &現金傳票明細::金額,     &現金傳票明細::分類代號,
                                                     &現金傳票明細::科目分類, &現金傳票明細::說明};
    return 欄;
}
}  // namespace

frm現金傳票::frm現金傳票(現金傳票種類 種類, QWidget* 父) : 傳票單據表單(父), 種類_(種類) {
    setObjectName(規則().表單名稱);
    setWindowTitle(規則().標題);
    離開詢問 = QStringLiteral("確定離開") + 規則().標題 + QStringLiteral("嗎？");
    關閉詢問 = 離開詢問;
    列印範圍依條件 = true;
    顯示錯誤文字 = QStringLiteral("依傳票單號顯示資料發生錯誤!");
    建立畫面();
    建立明細();
    宣告單據步驟();
    建立查詢面板();
    建立列印面板();
    清除畫面();
    設定複製鈕(false);
    畫面置中(this);
}

void frm現金傳票::建立畫面() {
    QVector<卡片欄位> 表頭欄位{
        傳票表單::單號欄位(QStringLiteral("txt傳票單號"), QStringLiteral("傳票單號"),
                           QStringLiteral("確定修改傳票單號?"), txt傳票單號),
        傳票表單::日期欄位(QStringLiteral("異動日期"), txt日期),
        傳票表單::審單欄位(2, chk審單),
    };
    // F9 (and 輔助) in the code and the text only; Delete leaves the
    // account's columns alone, so a line never loses its account by a key.
    明細欄位 代號 = 傳票表單::代號欄([this](int 列) { 挑選科目(列); });
    代號.寬 = 10;
    代號.對齊 = Qt::AlignLeft | Qt::AlignVCenter;
    代號.可清除 = 傳票表單::不清除;
    明細欄位 科目 = 傳票表單::科目欄(QStringLiteral("科目"), {});
    科目.寬 = 28.5;
    科目.可清除 = 傳票表單::不清除;
    const QVector<明細欄位> 欄{
        代號,
        科目,
        傳票表單::金額欄(),
        // Kept with the line but not shown: the class name beside it says it.
        {.標題 = QStringLiteral("分類代號"),
         .寬 = 10,
         .隱藏 = true,
         .鎖定 = true,
         .對齊 = Qt::AlignCenter},
        {.標題 = QStringLiteral("分類"), .寬 = 11, .鎖定 = true, .可清除 = 傳票表單::不清除},
        傳票表單::說明欄(QStringLiteral("說明"), 29, [this](int 列) { 挑選摘要(列); }),
    };
    建立單據(表頭欄位, QStringLiteral("fml明細"), 欄);
    fml明細 = 表格_;
    fml明細->設定列高Twips(400);
    建立附屬工具列(QStringLiteral("傳票"));
}

// ---- Vouchers ---------------------------------------------------------------------------

void frm現金傳票::新單據() {
    // The number may stay empty: the save draws it from the date.
    txt傳票單號->clear();
    txt日期->setText(今日民國日期());
    chk審單->setChecked(false);
    原審單值_.clear();
    // The screen cleared: no total until a line is typed.
    txt合計->clear();
    設定複製鈕(false);
}

現金傳票儲存要求 frm現金傳票::畫面要求(單據儲存種類 種類) const {
    現金傳票儲存要求 q;
    q.種類 = 種類;
    q.目前單號 = m目前單號;
    q.顯示影像 = m顯示影像;
    q.表頭 = {txt傳票單號->text().trimmed(), txt日期->text().trimmed(), chk審單->isChecked(),
              txt合計->text().trimmed()};
    if (種類 == 單據儲存種類::複製) {
        q.表頭.傳票單號 = 交接區().g傳回單號.trimmed();
        q.表頭.異動日期 = 交接區().g傳回日期.trimmed();
        q.建議單號 = 複製提案單號;
    }
    q.明細 = 表格轉明細(明細欄(), m明細筆數);
    return q;
}

void frm現金傳票::宣告單據步驟() {
    const 現金傳票種類 k = 種類_;
    宣告移動({
        .最新錯誤標題 = QStringLiteral("取得所有傳票單號錯誤"),
        .最新 = [k](資料庫連線& cn) { return 現金傳票::最新單號(cn, k); },
        .移動 = [k](資料庫連線& cn, const QString& 方向, QString* 單號) {
            return 移動結果(現金傳票::鄰近單號(cn, k, 方向, *單號), 方向, 單號, true);
        },
    });
    宣告顯示<現金傳票資料, 現金傳票明細>({
        .讀取 = [k](資料庫連線& cn, const QString& 單號, 現金傳票資料* v) {
            忙碌游標 忙;
            auto 讀到 = 現金傳票::讀取(cn, k, 單號);
            if (讀到) *v = *讀到;
            return 讀到.has_value();
        },
        .填入 = [this](const 現金傳票資料& v) {
            txt傳票單號->setText(v.表頭.傳票單號);
            txt日期->setText(v.表頭.異動日期);
            chk審單->setChecked(v.表頭.審單);
            // The stored total; the lines' sum takes its place once the
            // grid holds them.
            txt合計->setText(現金傳票::顯示合計(v));
            原審單值_ = v.表頭.審單 ? QStringLiteral("1") : QStringLiteral("0");
            m顯示影像 = 現金傳票::影像(v);
        },
        .明細 = [](const 現金傳票資料& v) { return v.明細; },
        .欄 = 明細欄(),
        .顯示後 = [this](const 現金傳票資料&) {
            計算合計();
            fml明細->設定作用中儲存格(1, 1);
            設定明細按鈕();
            設定複製鈕(true);
            txt日期->setFocus();
            全選文字(txt日期);
        },
        .新單據 = false,
    });
    宣告儲存({
        .準備 =
            [this](單據儲存種類) {
                計算合計();
                return true;
            },
        .檢查 = [this](單據儲存種類 種類) -> QVector<欄位檢查> {
            const auto c = 現金傳票::檢查(畫面要求(種類), 原審單值_);
            QWidget* 焦點 = c.焦點.isEmpty() ? nullptr : findChild<QWidget*>(c.焦點);
            return {{!c.通過(), c.訊息, !c.警告, 焦點, 焦點 != nullptr, c.標題}};
        },
        .呼叫 = [this](單據儲存種類 種類, const QString&) -> 單據存檔 {
            忙碌游標 忙;
            儲存種類_ = 種類;
            改號儲存_ = 種類 == 單據儲存種類::修改 && m單號可修改;
            const auto r = 現金傳票::儲存(單據環境(g()), 種類_, 畫面要求(種類));
            // A drawn number shows only once it is stored.
            if (r.成功 && 種類 == 單據儲存種類::新增) txt傳票單號->setText(r.單號);
            if (r.成功 && 種類 != 單據儲存種類::複製)
                原審單值_ = chk審單->isChecked() ? QStringLiteral("1") : QStringLiteral("0");
            return r;
        },
        // A new voucher saved starts the next one; a renumbered one goes to
        // the lowest number; a change or a copy shows the voucher saved.
        .儲存後 =
            [this](const 單據存檔& r) {
                if (儲存種類_ == 單據儲存種類::新增)
                    新增記錄();
                else if (改號儲存_)
                    移動記錄(移動方向::第一筆);
                else
                    依單號顯示(r.單號, false);
            },
    });
    宣告刪除({
        .拒絕 = [this] {
            return 現金傳票::審單鎖定(chk審單->isChecked(), 原審單值_) ? 現金傳票::已審單訊息 : QString();
        },
        .刪除 = [this] {
            忙碌游標 忙;
            return 現金傳票::刪除(單據環境(g()), 種類_, m目前單號, m顯示影像, chk審單->isChecked());
        },
        .一律嚴重 = true,
        .拒絕為錯誤 = true,
    });
}

void frm現金傳票::清除畫面() {
    傳票單據表單::清除畫面();
    // A voucher that cannot be shown leaves no total of the one before.
    if (txt合計) txt合計->clear();
}

void frm現金傳票::計算合計() {
    if (m明細筆數 == 0) return;
    txt合計->setText(現金傳票::合計(表格轉明細(明細欄(), m明細筆數)));
}

void frm現金傳票::複製傳票() {
    const 現金傳票種類 k = 種類_;
    詢問並複製([k](資料庫連線& cn) { return 現金傳票::下一單號(cn, k, 今日民國日期()); },
               QStringLiteral("取得傳票單號流水號錯誤"));
}

bool frm現金傳票::傳票存在(資料庫連線& cn, const QString& 單號) {
    return 現金傳票::讀取(cn, 種類_, 單號).has_value();
}

// ---- Query panel --------------------------------------------------------------------------

void frm現金傳票::建立查詢面板() {
    查詢面板設定 s;
    s.條件框名稱 = QStringLiteral("pic查詢條件");
    s.條件選項 = {QStringLiteral("單　號"), QStringLiteral("代　號"), QStringLiteral("科　目"),
                  QStringLiteral("說　明")};
    s.條件方塊數 = 4;
    s.確定標題 = QStringLiteral(" 確 定     ");
    s.取消標題 = QStringLiteral(" 取 消     ");
    s.選取全文 = true;
    s.首框轉大寫 = true;
    s.日期方塊 = {2, 3};
    auto* p = new 查詢面板(s);
    設定查詢面板(p);
    p->lbl查詢名稱[1]->setVisible(false);
    p->txt查詢內容[1]->setVisible(false);
    // The amount column reads right-aligned; the column keeps it over every refill.
    p->MSHFlexGrid1->設定欄對齊(4, Qt::AlignRight | Qt::AlignVCenter);
}

void frm現金傳票::設定查詢條件(int k) {
    auto* p = pic查詢明細表;
    const auto 範圍 = 現金傳票::查詢預設日期(系統時鐘::今天());
    設定查詢範圍(p, {2, "起始日期:", "結束日期:", 7, 範圍.first, 範圍.second});
    設定查詢首框(p, k,
                 {{"傳票單號:", 11}, {"代　　號:", 10}, {"科　　目:", 50}, {"說　　明:", 50}});
}

void frm現金傳票::開始查詢() {
    auto* p = pic查詢明細表;
    const auto q = 現金傳票::查詢(種類_, qMax(0, p->選擇()), p->條件(0), p->條件(2), p->條件(3));
    執行查詢(g().g連線字串, q, 現金傳票::查詢欄寬());
}
