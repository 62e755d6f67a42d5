/*
 * Edits the single company row through the base form's card and carries a logo beside it that the
 * card does not hold. A read turns the row into a 記錄 with an IMAGE entry only when a logo is
 * stored; 已載入 writes those bytes to the work file and shows them. On saving, 組成記錄 puts the logo
 * back under IMAGE and 寫入資料 hands the whole record to 公司資料. 有商標_ says whether there is a logo at
 * all, and the file alone does not, because clearing leaves it on disk. The work file's path has
 * to be set before a logo is read or chosen.
 */
#include "core/frm公司基本資料.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>
#include <QToolBar>
#include <QVBoxLayout>

#include "core/frm公司章.h"
#include "core/公司資料.h"
#include "core/圖片尺寸.h"
#include "core/圖片框.h"
#include "core/工作檔.h"
#include "core/工作階段.h"
#include "core/通用工具.h"
#include "platform/database/資料庫.h"
#include "platform/forms/欄位工具.h"
#include "platform/forms/訊息.h"
#include "platform/forms/記錄訊息.h"

namespace {

// One chooser shared by every instance of the form. It starts empty, which makes 選擇圖檔 open the
// file dialog; setting an empty function brings the dialog back.
std::function<QString(QWidget*)>& 檔案選擇器() {
    static std::function<QString(QWidget*)> f;
    return f;
}

// The work file of this form's logo, in the program folder; no other form
// keeps its picture there.
QString 工作檔路徑() {
    return 工作站工作檔路徑(g().g程式資料夾, QStringLiteral("公司基本資料_商標"));
}

}  // namespace

void frm公司基本資料::設定檔案選擇器(std::function<QString(QWidget*)> 選擇器) {
    檔案選擇器() = std::move(選擇器);
}

frm公司基本資料::frm公司基本資料(QWidget* parent) : 設定表單(parent, false) {
    setObjectName(QStringLiteral("frm公司基本資料"));
    setWindowTitle(QStringLiteral("公司基本資料"));
    讀取錯誤標題 = QStringLiteral("取得公司基本資料錯誤");
    離開詢問 = QStringLiteral("確定離開公司基本資料嗎？");
    離開詢問標題 = 記錄訊息::應用程式標題();
    焦點欄位 = QStringLiteral("txt公司名稱");

    // clang-format off
    宣告卡片({
        {.名稱 = "txt公司名稱", .欄 = "公司名稱", .標籤 = "公司名稱:", .長度 = 50, .成員 = 綁定(txt公司名稱)},
        {.名稱 = "txt啟用日期", .欄 = "啟用日期", .標籤 = "啟用日期:", .長度 = 7, .成員 = 綁定(txt啟用日期)},
        {.名稱 = "txt請款名稱", .欄 = "請款名稱", .標籤 = "請款名稱:", .長度 = 50, .成員 = 綁定(txt請款名稱)},
        {.名稱 = "txt公司地址", .欄 = "公司地址", .標籤 = "公司地址:", .長度 = 80, .成員 = 綁定(txt公司地址)},
        {.名稱 = "txt電話", .欄 = "電話", .標籤 = "電　　話:", .長度 = 19, .成員 = 綁定(txt電話)},
        {.名稱 = "txt傳真", .欄 = "傳真", .標籤 = "傳　　真:", .長度 = 19, .成員 = 綁定(txt傳真)},
        {.名稱 = "txt統一編號", .欄 = "統一編號", .標籤 = "統一編號:", .長度 = 14, .成員 = 綁定(txt統一編號)},
        {.名稱 = "txt稅藉編號", .欄 = "稅藉編號", .標籤 = "稅籍編號:", .長度 = 14, .成員 = 綁定(txt稅藉編號)},
        {.名稱 = "txt公司簡稱", .欄 = "公司簡稱", .標籤 = "公司簡稱:", .長度 = 14, .成員 = 綁定(txt公司簡稱)},
        {.名稱 = "txt系統設定", .欄 = "系統設定", .標籤 = "系統設定:", .長度 = 60, .成員 = 綁定(txt系統設定)},
        {.名稱 = "schk判斷", .種類 = 欄位種類::核取, .欄 = "判斷",
         .項目 = {"「客戶」、「廠商」資料需判斷統一編號是否重複！"}, .值 = {"1", "0"}, .跨行 = 2,
         .成員 = 綁定(schk判斷)},
    });
    // clang-format on
    // The long boxes (names, address, credit line) show thirty characters
    // and take the spare width; a longer value shows from its start.
    卡().排列({.伸展行 = 0});
    // The width is measured in each box's own font: thirty full-width characters plus 12 pixels
    // for the frame and margins.
    for (QLineEdit* t : {txt公司名稱, txt請款名稱, txt公司地址, txt系統設定})
        t->setMinimumWidth(t->fontMetrics().horizontalAdvance(QString(30, QChar(u'中'))) + 12);
    auto* 表 = 卡().版面();
    // Taken before anything is added, so it is the first free row. If the card filled 11 rows, the
    // button would go to row 11, row 12 would take the spare height, and the logo column would
    // span the 13 rows from 0 to 12.
    const int 列數 = 表->rowCount();
    scmd公司章 = new QPushButton(QStringLiteral("公司章"), pic基本資料);
    scmd公司章->setObjectName(QStringLiteral("scmd公司章"));
    表->addWidget(scmd公司章, 列數, 0);
    表->setRowStretch(列數 + 1, 1);

    // The logo, right of the fields.
    auto* 商標區 = new QVBoxLayout;
    表->addLayout(商標區, 0, 2, 列數 + 2, 1);
    商標區->addWidget(new QLabel(QStringLiteral("LOGO:"), pic基本資料));
    picDst2 = new 圖片框(QStringLiteral("picDst2"), QStringLiteral("imgView2"),
                         QStringLiteral("picSrc2"), pic基本資料);
    imgView2 = picDst2->檢視;
    picSrc2 = picDst2->來源;
    商標區->addWidget(picDst2);
    cmdLoadPhoto = new QPushButton(QStringLiteral("指定圖檔"), pic基本資料);
    cmdLoadPhoto->setObjectName(QStringLiteral("cmdLoadPhoto"));
    cmdClear = new QPushButton(QStringLiteral("清除內容"), pic基本資料);
    cmdClear->setObjectName(QStringLiteral("cmdClear"));
    cmdDetail = new QPushButton(QStringLiteral("詳細檢視"), pic基本資料);
    cmdDetail->setObjectName(QStringLiteral("cmdDetail"));
    auto* 鈕列 = new QHBoxLayout;
    鈕列->addWidget(cmdLoadPhoto);
    鈕列->addWidget(cmdClear);
    鈕列->addWidget(cmdDetail);
    商標區->addLayout(鈕列);
    商標區->addStretch(1);

    // The controls made by hand are chained behind the last box of the card, each linked to the
    // one after it.
    QWidget* 次序[] = {schk判斷, scmd公司章, cmdLoadPhoto, cmdClear, cmdDetail};
    setTabOrder(txt公司簡稱, 次序[0]);
    for (size_t i = 0; i + 1 < std::size(次序); ++i) setTabOrder(次序[i], 次序[i + 1]);

    connect(cmdLoadPhoto, &QPushButton::clicked, this, &frm公司基本資料::選擇圖檔);
    connect(cmdClear, &QPushButton::clicked, this, &frm公司基本資料::清除商標);
    connect(cmdDetail, &QPushButton::clicked, this, &frm公司基本資料::詳細檢視);
    connect(scmd公司章, &QPushButton::clicked, this, [this] {
        frm公司章 章(this);
        章.exec();
    });

    // Every text box selects its text on focus, and the credit-line box takes
    // the credit line on focus.
    txt系統設定->installEventFilter(this);
    安裝畫面選取全文(this);
    欄位唯讀(txt系統設定);
    // Tab passes this box by. A click gives it the focus, and eventFilter then fills it.
    txt系統設定->setFocusPolicy(Qt::ClickFocus);

    // Load: centred and cleared; the row is read at the first activation.
    adjustSize();
    畫面置中(this);
    清除畫面(this);
}

// The path is worked out before the base form sees the event, so that it is in place when the
// first activation reads the row and 已載入 writes the logo there.
bool frm公司基本資料::event(QEvent* e) {
    if (e->type() == QEvent::WindowActivate || e->type() == QEvent::Show) 工作檔_ = 工作檔路徑();
    return 設定表單::event(e);
}

// A call made before the form was ever shown finds no path yet, so it is filled in here.
void frm公司基本資料::讀取公司基本資料() {
    if (工作檔_.isEmpty()) 工作檔_ = 工作檔路徑();
    載入();
}

// Without a row the answer is empty. With a row but no logo the IMAGE key is left out, and 已載入
// tests for the key rather than for empty bytes.
std::optional<記錄> frm公司基本資料::讀取資料(const QString& 連線字串) {
    const auto r = 公司資料::讀取(連線字串);
    if (!r) return std::nullopt;
    記錄 x{{"公司名稱", r->公司名稱}, {"請款名稱", r->請款名稱}, {"公司地址", r->公司地址},
           {"電話", r->電話},         {"傳真", r->傳真},         {"統一編號", r->統一編號},
           {"稅藉編號", r->稅藉編號}, {"公司簡稱", r->公司簡稱}, {"啟用日期", r->啟用日期},
           {"系統設定", r->系統設定}, {"判斷", r->判斷}};
    if (r->商標) x.insert(QStringLiteral("IMAGE"), *r->商標);
    return x;
}

void frm公司基本資料::寫入資料(const QString& 連線字串, const 記錄& x) {
    公司資料::記錄 r;
    // Two parallel lists: text i receives column i. A field added or moved in one must be added or
    // moved in the other at the same place, or values end up in the wrong columns.
    QString* 文字[] = {&r.公司名稱, &r.請款名稱, &r.公司地址, &r.電話,     &r.傳真, &r.統一編號,
                       &r.稅藉編號, &r.公司簡稱, &r.啟用日期, &r.系統設定, &r.判斷};
    const char* 欄[] = {"公司名稱", "請款名稱", "公司地址", "電話",     "傳真", "統一編號",
                        "稅藉編號", "公司簡稱", "啟用日期", "系統設定", "判斷"};
    for (size_t i = 0; i < std::size(欄); ++i)
        *文字[i] = x.value(QString::fromUtf8(欄[i])).toString();
    // Without the key r.商標 stays unset, which is different from a logo of zero bytes.
    if (x.contains(QStringLiteral("IMAGE")))
        r.商標 = x.value(QStringLiteral("IMAGE")).toByteArray();
    公司資料::儲存(連線字串, r);
}

// Drops the logo state of an earlier read first, so a row without a logo does not inherit the old
// one. Zero bytes under IMAGE count as no logo.
void frm公司基本資料::已載入(const std::optional<記錄>& r) {
    欄位唯讀(txt系統設定);
    未寫出商標_.reset();
    有商標_ = false;
    imgView2->hide();
    if (r && r->contains(QStringLiteral("IMAGE"))) {
        const QByteArray 商標 = r->value(QStringLiteral("IMAGE")).toByteArray();
        有商標_ = !商標.isEmpty();
        QFile f(工作檔_);
        // A write that takes fewer bytes than the logo has counts as failed.
        const bool 已寫出 =
            f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(商標) == 商標.size();
        f.close();
        圖片來源_ = 工作檔_;
        // An empty logo needs no work file, so a failed write is not reported for it; 顯示商標 then
        // only hides the picture.
        if (已寫出 || !有商標_) {
            顯示商標();
        } else {
            // The stored logo is kept for the next save rather than lost
            // because its work file could not be written.
            未寫出商標_ = 商標;
            錯誤訊息(QStringLiteral("無法寫入商標工作檔: ") + 工作檔_, 讀取錯誤標題, this);
        }
    }
    txt公司名稱->selectAll();
}

void frm公司基本資料::組成記錄(記錄& r) {
    // Bytes kept in memory after a failed write come before the work file, which may hold
    // something else or nothing. In the other cases 儲存用商標 decides from the flag and the file.
    const auto 商標 = 未寫出商標_ && 有商標_ ? 未寫出商標_ : 公司資料::儲存用商標(有商標_, 工作檔_);
    if (商標) r.insert(QStringLiteral("IMAGE"), *商標);
}

// The old picture is hidden first, so it does not stay on screen when there is no logo or the new
// one cannot be shown.
bool frm公司基本資料::顯示商標() {
    picDst2->隱藏();
    return 有商標_ && picDst2->顯示(圖片來源_);
}

void frm公司基本資料::選擇圖檔() {
    QString 路徑;
    const QString 起點 = g().g程式資料夾.isEmpty() ? QDir::currentPath() : g().g程式資料夾;
    if (檔案選擇器()) {
        路徑 = 檔案選擇器()(this);
    } else {
        // The open-file dialog: an existing file only, from the program folder.
        QFileDialog dlgOpen(this, QStringLiteral("指定圖檔"), 起點);
        dlgOpen.setNameFilters(圖片尺寸::圖檔篩選());
        dlgOpen.setObjectName(QStringLiteral("dlgOpen"));
        dlgOpen.setAcceptMode(QFileDialog::AcceptOpen);
        dlgOpen.setFileMode(QFileDialog::ExistingFile);
        // An empty selection yields an empty path, which ends below just like a cancelled dialog.
        if (dlgOpen.exec() == QDialog::Accepted) 路徑 = dlgOpen.selectedFiles().value(0);
    }
    if (路徑.isEmpty()) return;  // cancelled: nothing changes
    指定圖檔(路徑);
}

bool frm公司基本資料::指定圖檔(const QString& 路徑) {
    // The logo changes only once the new picture loaded and was copied into
    // the work file: a failed choice keeps the logo (or its absence) as it was.
    圖片尺寸::載入結果 圖 = 圖片尺寸::載入圖片(路徑);
    if (!圖.成功()) {
        顯示訊息(圖.錯誤文字, 訊息按鈕::確定, 訊息圖示::驚嘆, QStringLiteral("無法載入圖檔"), this);
        return false;
    }
    if (工作檔_.isEmpty()) 工作檔_ = 工作檔路徑();
    // The copy goes to a neighbouring name first, so a copy that breaks off leaves the current
    // work file untouched. A leftover from an earlier attempt is removed beforehand.
    const QString 暫存 = 工作檔_ + QStringLiteral(".new");
    QFile::remove(暫存);
    bool 已複製 = 複製為工作檔(路徑, 暫存);
    if (已複製) {
        // QFile::rename refuses a target that exists, so the old work file has to go before the
        // new one can take its name.
        QFile::remove(工作檔_);
        已複製 = QFile::rename(暫存, 工作檔_);
    }
    if (!已複製) {
        QFile::remove(暫存);
        顯示訊息(QStringLiteral("無法複製圖檔: ") + 路徑, 訊息按鈕::確定, 訊息圖示::驚嘆,
                 QStringLiteral("無法載入圖檔"), this);
        return false;
    }
    // The frame shows the chosen file itself, while saving and 詳細檢視 use the copy. The kept bytes
    // must be dropped here, or 組成記錄 would store the former logo instead of the new one.
    圖片來源_ = 路徑;
    有商標_ = true;
    未寫出商標_.reset();
    顯示商標();
    return true;
}

// Touches only the picture and the state; the work file remains, and 有商標_ being false is what
// tells the next save that there is no logo.
void frm公司基本資料::清除商標() {
    imgView2->hide();
    有商標_ = false;
    未寫出商標_.reset();
}

void frm公司基本資料::詳細檢視() {
    if (有商標_) 詳細檢視圖片(工作檔_, this);
}

bool frm公司基本資料::儲存公司基本資料() { return 儲存(); }

bool frm公司基本資料::eventFilter(QObject* o, QEvent* e) {
    if (e->type() == QEvent::FocusIn && o == txt系統設定) {
        // Whatever the box showed is replaced. The event still goes on to the base form below, so
        // its own focus handling runs too.
        txt系統設定->setText(公司資料::信用文字());
        txt系統設定->selectAll();
    }
    return 設定表單::eventFilter(o, e);
}

// Enter moves to the next control, with Shift held as well; with Ctrl or Alt the key goes to the
// base form. Leaving the company name by Enter also copies it over 請款名稱, replacing any text there,
// whereas leaving it by Tab or mouse does not.
bool frm公司基本資料::預覽按鍵(QWidget* 控制項, QKeyEvent* k) {
    if ((k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) &&
        !(k->modifiers() & (Qt::ControlModifier | Qt::AltModifier))) {
        if (控制項 == txt公司名稱) txt請款名稱->setText(txt公司名稱->text());
        focusNextChild();
        return true;
    }
    return 設定表單::預覽按鍵(控制項, k);
}
