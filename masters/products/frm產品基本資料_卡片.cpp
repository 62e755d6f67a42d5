// The product screen's card, its satellite toolbars and the picture.

#include <QFile>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSaveFile>
#include <QVBoxLayout>

#include "core/frm停用.h"
#include "core/frm複製資料.h"
#include "core/使用者權限.h"
#include "core/圖片尺寸.h"
#include "core/圖片框.h"
#include "core/工作檔.h"
#include "core/工作階段.h"
#include "core/通用工具.h"
#include "masters/products/frm產品基本資料.h"
#include "masters/products/frm產品成本結轉.h"
#include "masters/products/frm產品明細資料.h"
#include "masters/products/frm產品牌價資料.h"
#include "masters/products/frm產品說明.h"
#include "masters/products/frm產品調價記錄.h"
#include "masters/products/產品權限.h"
#include "masters/products/產品視窗.h"
#include "masters/products/產品資料.h"
#include "platform/forms/功能表單登錄.h"
#include "menu/註冊表單開啟.h"
#include "platform/database/資料庫.h"
#include "platform/forms/列印面板.h"
#include "platform/forms/單據表單.h"
#include "platform/forms/報表選擇框.h"
#include "platform/forms/查詢面板.h"
#include "platform/forms/欄位事件.h"
#include "platform/forms/欄位工具.h"
#include "platform/forms/訊息.h"
#include "platform/forms/記錄表單登錄.h"
#include "platform/forms/記錄訊息.h"
#include "platform/forms/速查框.h"
#include "platform/forms/附屬工具列.h"
#include "platform/forms/面板色彩.h"
#include "platform/records/查詢條件.h"
#include "core/表單交接.h"

// ---- The card ---------------------------------------------------------------------

void frm產品基本資料::建立卡片() {
    // clang-format off
    宣告卡片({
        {.名稱 = "txt產品代號", .種類 = 欄位種類::代號, .欄 = "產品代號", .標籤 = "產品代號:", .長度 = 15,
         .必填訊息 = 必填, .列 = 0, .行 = 0, .成員 = 綁定(txt產品代號)},
        {.名稱 = "txt建檔日期", .種類 = 欄位種類::民國日期, .欄 = "建檔日期", .標籤 = "建檔日期:",
         .預設 = 今日民國日期, .列 = 0, .行 = 1, .成員 = 綁定(txt建檔日期)},
        {.名稱 = "txt產品名稱", .欄 = "產品名稱", .標籤 = "產品名稱:", .長度 = 50, .必填訊息 = 必填,
         .列 = 1, .行 = 0, .跨行 = 3, .成員 = 綁定(txt產品名稱)},
        {.名稱 = "txt成本價格", .種類 = 欄位種類::數字, .欄 = "成本價格", .標籤 = "成本價格:", .長度 = 10,
         .按鍵 = 3, .列 = 2, .行 = 0, .成員 = 綁定(txt成本價格)},
        {.名稱 = "txt建議售價", .種類 = 欄位種類::數字, .欄 = "建議售價", .標籤 = "建議售價:", .長度 = 10,
         .按鍵 = 3, .列 = 2, .行 = 1, .成員 = 綁定(txt建議售價)},
        {.名稱 = "txt庫存數量", .種類 = 欄位種類::數字, .欄 = "庫存數量", .標籤 = "庫存數量:", .長度 = 10,
         .唯讀 = true, .列 = 3, .行 = 0, .成員 = 綁定(txt庫存數量)},
        {.名稱 = "cbo單位", .種類 = 欄位種類::下拉, .欄 = "單位", .保留 = true, .列 = 3, .行 = 1,
         .成員 = 綁定(cbo單位)},
        {.名稱 = "txt安全存量", .種類 = 欄位種類::數字, .欄 = "安全存量", .標籤 = "安全存量:", .長度 = 10,
         .按鍵 = 1, .列 = 4, .行 = 0, .成員 = 綁定(txt安全存量)},
        {.名稱 = "txt備註", .欄 = "備註", .標籤 = "備　　註:", .長度 = 100, .列 = 5, .行 = 0, .跨行 = 3,
         .成員 = 綁定(txt備註)},
        {.名稱 = "txt備註2", .欄 = "備註2", .長度 = 100, .列 = 6, .行 = 0, .跨行 = 3, .成員 = 綁定(txt備註2)},
        {.名稱 = "txt備註3", .欄 = "備註3", .長度 = 100, .列 = 7, .行 = 0, .跨行 = 3, .成員 = 綁定(txt備註3)},
        {.名稱 = "txt備註4", .欄 = "備註4", .長度 = 100, .列 = 8, .行 = 0, .跨行 = 3, .成員 = 綁定(txt備註4)},
        {.名稱 = "txt備註5", .欄 = "備註5", .長度 = 100, .列 = 9, .行 = 0, .跨行 = 3, .成員 = 綁定(txt備註5)},
        {.名稱 = "txt備註6", .欄 = "備註6", .長度 = 100, .列 = 10, .行 = 0, .跨行 = 3, .成員 = 綁定(txt備註6)},
        {.名稱 = "txt儲位", .欄 = "儲位", .長度 = 20, .隱藏 = true, .列 = 11, .行 = 0, .成員 = 綁定(txt儲位)},
        {.名稱 = "txt產品說明", .種類 = 欄位種類::多行文字, .欄 = "產品說明", .Enter = Enter動作::無,
         .隱藏 = true, .列 = 11, .行 = 1, .成員 = 綁定(txt產品說明)},
        {.名稱 = "txt停用日期", .欄 = "停用日期", .長度 = 7, .隱藏 = true, .列 = 11, .行 = 2,
         .成員 = 綁定(txt停用日期)},
        {.名稱 = "txtBOM", .欄 = "BOM", .長度 = 4, .隱藏 = true, .列 = 11, .行 = 3, .成員 = 綁定(txtBOM)},
    });
    // clang-format on
    // " 停用" right of the code box while a deactivation date is set.
    lbl停用 = 加入停用標示();
    lbl說明 = new QLabel(QStringLiteral("此產品包含BOM明細 !"), pic基本資料);
    lbl說明->setObjectName(QStringLiteral("lbl說明"));
    面板色彩::設定文字色(lbl說明, 面板色彩::紅);
    lbl說明->hide();
    卡().版面()->addWidget(lbl說明, 4, 2, 1, 2);
    卡().版面()->setRowStretch(11, 0);
    // The card's fields, the quick search in row 12 and the toolbars declared from row 13 keep
    // their own height; the spare height of a taller window goes to row 14.
    卡().版面()->setRowStretch(14, 1);
    卡().版面()->setColumnStretch(5, 1);

    // The code box of a stored product is released only after the question,
    // never while setting 10 is "1"; the name of a product that documents
    // hold only after the holder question.
    按下滑鼠時(txt產品代號, [this] {
        // Unlocking the box is also the signal to the save: 儲存資料 reads an unlocked code box of a
        // stored product as 代號已釋放. A click on a box already released asks nothing again.
        if (目前模式() != 模式::修改 || !已鎖定(txt產品代號) || g().g設定10 == QStringLiteral("1"))
            return;
        if (!詢問訊息(QStringLiteral("確定修改產品代號?"), QStringLiteral("詢問"), this)) return;
        可編輯欄位(txt產品代號);
        txt產品代號->setFocus();
    });
    按下滑鼠時(txt產品名稱, [this] {
        if (!已鎖定(txt產品名稱) || 持有清單_.isEmpty()) return;
        QString 清單 = 持有清單_;
        // The list can end with its separator: "A、B、" is shown as "A、B". Only the local copy is
        // cut; 持有清單_ stays as it was read.
        if (清單.endsWith(QStringLiteral("、"))) 清單.chop(1);
        if (顯示訊息(
                清單 + QStringLiteral("\r\n中包含此筆產品資料, 若修改產品名稱各系統會同步修改, "
                                      "確定修改產品名稱?"),
                訊息按鈕::是否, 訊息圖示::詢問, 記錄訊息::詢問標題(this), this) != 訊息回答::是)
            return;
        // Only the box is released. 持有清單_ keeps its holders, so 儲存資料 still sends 使用中 as true
        // together with the old name in 顯示名稱_.
        可編輯欄位(txt產品名稱);
        txt產品名稱->setFocus();
    });
}

// ---- The satellite toolbars ---------------------------------------------------------

void frm產品基本資料::建立附屬工具列() {
    // clang-format off
    宣告附屬工具列({
        .工具列 = {
            {"Toolbar2", {{"複製", "  複製  ", "複製"},
                          {"產品明細", "BOM", "產品明細資料", "lneBOM", 綁定(lneBOM)},
                          {"儲位", "儲位", "儲位", "lne儲位", 綁定(lne儲位)},
                          {"牌價", "牌價", "牌價", "lne牌價", 綁定(lne牌價)},
                          {"停用", "停用", "停用", "lne停用", 綁定(lne停用)}}, 綁定(Toolbar2)},
            {"Toolbar3", {{"調價記錄", "採購詢價", "採購詢價", "lne調價記錄", 綁定(lne調價記錄)},
                          {"產品說明", "產品說明", "產品說明", "lne產品說明", 綁定(lne產品說明)},
                          {"產銷資訊", "產銷資訊", "產銷資訊"},
                          {"excel", "匯入excel", "匯入excel"},
                          {"成本結轉", "成本結轉", "成本結轉"}}, 綁定(Toolbar3)}},
        // These belong to a stored product.
        .需記錄 = {"複製", "產品明細", "牌價", "調價記錄", "成本結轉"},
        .按下 = [this](const QString& 鍵) { 附屬工具鈕(鍵); },
        .列 = 13, .跨行 = 6});
    // clang-format on
}

// Picks the action by the key declared in 建立附屬工具列, not by the caption: the button captioned 採購詢價
// has the key 調價記錄 and opens frm產品調價記錄. A new button needs the same key in both places, as a key
// without a branch here opens nothing.
void frm產品基本資料::附屬工具鈕(const QString& 鍵) {
    auto& s = g();
    // The satellites read the product from the session: the shown one, even
    // when another window (a sales slip's BOM editor) changed it meanwhile.
    if (目前模式() == 模式::修改 && !目前鍵().isEmpty()) {
        交接區().g產品代號 = 目前鍵();
        交接區().g產品名稱 = 顯示名稱_;
    }
    if (鍵 == QStringLiteral("複製")) {
        // The copy is a save of the card as it stands, edits included, and runs only when the
        // question returns true. 儲存資料 then sends the new code and date from g傳回單號 and g傳回日期 in
        // 交接區().
        if (詢問複製(QStringLiteral("產品"), 取得下一代號(), this)) 儲存資料(true);
    } else if (鍵 == QStringLiteral("停用")) {
        // The dialog is given the hidden card box itself, as 儲位 and 產品說明 are given theirs. The
        // markers declared in the constructor watch these boxes, so no marker is set here.
        編輯停用日期(txt停用日期, this);
    } else if (鍵 == QStringLiteral("產銷資訊")) {
        if (!功能權限(功能允許(s.g產品管理細部, 4), this)) return;
        開啟註冊表單(QStringLiteral("frm產品進銷分析"), QStringLiteral("產銷資訊"), this);
    } else if (鍵 == QStringLiteral("excel")) {
        // The screen is refreshed only when the import window returns true and a stored product is
        // shown; a new product being typed is left alone.
        if (顯示註冊表單(QStringLiteral("frm產品資料匯入Excel"), QStringLiteral("匯入excel"),
                         this) &&
            目前模式() == 模式::修改)
            修改記錄();
    } else if (鍵 == QStringLiteral("成本結轉")) {
        // This window and the 調價記錄 one are preceded by setting g主檔代號 as well; the g產品代號 set at the
        // top is a separate field.
        交接區().g主檔代號 = 目前鍵();
        frm產品成本結轉 d(this);
        d.exec();
        // The product is read again only when gPickConfirmed is set after the window closes, so
        // that the card shows what is stored by then; otherwise the card stays untouched.
        if (交接區().gPickConfirmed) 標準開啟(目前鍵());
    } else if (鍵 == QStringLiteral("產品明細")) {
        frm產品明細資料 d(this);
        d.exec();
    } else if (鍵 == QStringLiteral("調價記錄")) {
        交接區().g主檔代號 = 目前鍵();
        // lne調價記錄 and lne牌價 depend on flags read with the product (有調價記錄, 有牌價) and not on a card
        // box, so the constructor declares no rule for them and the dialog gets the frame itself.
        frm產品調價記錄 d(lne調價記錄, this);
        d.exec();
    } else if (鍵 == QStringLiteral("牌價")) {
        frm產品牌價資料 d(lne牌價, this);
        d.exec();
    } else if (鍵 == QStringLiteral("儲位")) {
        frm儲位 d(txt儲位, this);
        d.exec();
    } else if (鍵 == QStringLiteral("產品說明")) {
        frm產品說明 d(txt產品說明, this);
        d.exec();
    }
}

// The notice can concern any product, since the editor is also opened from elsewhere. It is taken
// only for the stored product on the card; the code passed in is trimmed first, so "A001 " matches
// A001.
void frm產品基本資料::BOM已儲存(const QString& 代號, const QString& 旗標) {
    if (目前模式() == 模式::修改 && !目前鍵().isEmpty() && 代號.trimmed() == 目前鍵()) {
        // Stored by the editor, not an edit of the card's: a card without
        // edits stays without them.
        const bool 未編輯 = !有未存編輯();
        // The question about unsaved edits has to be asked before this line, because the new text
        // would itself count as one.
        txtBOM->setText(旗標);
        // Only a card that had no edits gets a new baseline; taking one over earlier edits would
        // make them look saved.
        if (未編輯) 記下畫面();
        // The editor stored the flag: the product as shown holds it too, so
        // the next save neither writes it again nor takes it for another's.
        if (顯示_) 顯示_->資料[QStringLiteral("BOM")] = 旗標;
    }
}

// ---- The picture ---------------------------------------------------------------------

void frm產品基本資料::建立圖片() {
    auto* 區 = new QWidget(pic基本資料);
    auto* v = new QVBoxLayout(區);
    v->setContentsMargins(0, 0, 0, 0);
    v->addWidget(new QLabel(QStringLiteral("產品圖案:"), 區));
    picDst2 = 圖片框_ = new 圖片框(QStringLiteral("picDst2"), QStringLiteral("imgView2"),
                                   QStringLiteral("picSrc2"), 區);
    imgView2 = 圖片框_->檢視;
    v->addWidget(picDst2);
    auto* 鈕列 = new QHBoxLayout;
    auto 鈕 = [&](QPushButton*& b, const char* 名稱, const char* 標題) {
        b = new QPushButton(QString::fromUtf8(標題), 區);
        b->setObjectName(QString::fromUtf8(名稱));
        鈕列->addWidget(b);
    };
    鈕(cmdLoadPhoto, "cmdLoadPhoto", "指定圖檔");
    鈕(cmdClear, "cmdClear", "清除內容");
    鈕(cmdDetail, "cmdDetail", "詳細檢視");
    v->addLayout(鈕列);
    v->addStretch(1);
    // Column 6 over rows 0 to 10 puts the picture beside the card's visible fields, clear of the
    // hidden boxes in row 11.
    卡().版面()->addWidget(區, 0, 6, 11, 1);

    connect(cmdLoadPhoto, &QPushButton::clicked, this, [this] {
        const QString 路徑 = QFileDialog::getOpenFileName(
            this, {}, g().g程式資料夾, 圖片尺寸::圖檔篩選().join(QStringLiteral(";;")));
        if (!路徑.isEmpty()) 載入圖檔(路徑);
    });
    connect(cmdClear, &QPushButton::clicked, this, [this] { 清除圖片(); });
    connect(cmdDetail, &QPushButton::clicked, this, [this] {
        if (圖片_.isEmpty()) return;
        // The viewer reads a work file of this account's own, written from
        // the bytes the screen holds.
        const QString 路徑 = 工作站工作檔路徑(g().g程式資料夾, QStringLiteral("產品圖案"));
        QSaveFile f(路徑);
        // QSaveFile writes to a temporary file and puts it in place at commit, so the viewer never
        // opens a half-written picture. If opening, writing or committing fails, the viewer is not
        // opened and no message appears.
        if (!f.open(QIODevice::WriteOnly) || f.write(圖片_) != 圖片_.size() || !f.commit()) return;
        詳細檢視圖片(路徑, this);
    });
}

// Accepts a file only if it loads as a picture, opens and yields bytes. 圖片_ is assigned after the
// last check, so a refused file leaves the current picture on the screen and in the next save.
bool frm產品基本資料::載入圖檔(const QString& 路徑) {
    const auto r = 圖片尺寸::載入圖片(路徑);
    QFile f(路徑);
    if (!r.成功() || !f.open(QIODevice::ReadOnly)) {
        // The text shown comes from the step that failed: the picture loader's own message, or the
        // file's when the picture loaded but the file could not be opened.
        警告訊息(r.成功() ? f.errorString() : r.錯誤文字, QStringLiteral("無法載入圖檔"), this);
        return false;
    }
    const QByteArray 位元組 = f.readAll();
    if (位元組.isEmpty()) {
        警告訊息(f.errorString(), QStringLiteral("無法載入圖檔"), this);
        return false;
    }
    // The file's bytes are kept as they are on disk, not the decoded image; 儲存資料 sends these same
    // bytes.
    圖片_ = 位元組;
    顯示圖片();
    return true;
}

// Empties only what the screen holds; the stored picture is not touched before a save. 新增記錄 uses
// it too, so a new product does not inherit the picture shown before.
void frm產品基本資料::清除圖片() {
    圖片_.clear();
    顯示圖片();
}

// Draws whatever 圖片_ holds and has to be called after each change of it. Bytes Qt cannot decode
// show as no picture, yet they stay in 圖片_, so a save sends them back unchanged.
void frm產品基本資料::顯示圖片() {
    QImage 圖;
    if (圖片_.isEmpty() || !圖.loadFromData(圖片_)) {
        imgView2->hide();
        imgView2->clear();
        return;
    }
    圖片框_->顯示圖片(圖);
}
