#include "core/frm公司基本資料.h"
#include "core/工作檔.h"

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

#include "core/frmPhotoView.h"
#include "core/frm公司章.h"
#include "core/公司資料.h"
#include "core/圖片尺寸.h"
#include "core/工作階段.h"
#include "core/通用工具.h"
#include "platform/database/資料庫.h"
#include "platform/forms/欄位工具.h"
#include "platform/forms/訊息.h"

namespace {

// The logo frame, 2880 by 2220 twips.
constexpr int 框寬 = 2880;
constexpr int 框高 = 2220;

std::function<QString(QWidget*)>& 檔案選擇器() {
    static std::function<QString(QWidget*)> f;
    return f;
}

// The work file of this form's logo, in the program folder; no other form
// keeps its picture there.
QString 工作檔路徑() { return 工作站工作檔路徑(g().g程式資料夾, QStringLiteral("公司基本資料_商標")); }

QLineEdit* 文字框(QWidget* 父, const char* 名稱, int 上限) {
    auto* e = new QLineEdit(父);
    e->setObjectName(QString::fromUtf8(名稱));
    e->setMaxLength(上限);
    return e;
}

}  // namespace

void frm公司基本資料::設定檔案選擇器(std::function<QString(QWidget*)> 選擇器) {
    檔案選擇器() = std::move(選擇器);
}

frm公司基本資料::frm公司基本資料(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("frm公司基本資料"));
    setWindowTitle(QStringLiteral("公司基本資料"));
    setWindowFlag(Qt::Window);

    auto* 外框 = new QVBoxLayout(this);
    Toolbar1 = new QToolBar(this);
    Toolbar1->setObjectName(QStringLiteral("Toolbar1"));
    Toolbar1->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    離開鈕 = Toolbar1->addAction(QStringLiteral("離開"));
    離開鈕->setObjectName(QStringLiteral("exit"));
    離開鈕->setToolTip(QStringLiteral("離開(ESC)"));
    儲存鈕 = Toolbar1->addAction(QStringLiteral("儲存"));
    儲存鈕->setObjectName(QStringLiteral("save"));
    儲存鈕->setToolTip(QStringLiteral("儲存(F8)"));
    外框->addWidget(Toolbar1);

    auto* 內容 = new QHBoxLayout;
    外框->addLayout(內容);
    auto* 表 = new QGridLayout;
    內容->addLayout(表, 1);

    txt公司名稱 = 文字框(this, "txt公司名稱", 50);
    txt啟用日期 = 文字框(this, "txt啟用日期", 7);
    txt請款名稱 = 文字框(this, "txt請款名稱", 50);
    txt公司地址 = 文字框(this, "txt公司地址", 80);
    txt電話 = 文字框(this, "txt電話", 19);
    txt傳真 = 文字框(this, "txt傳真", 19);
    txt統一編號 = 文字框(this, "txt統一編號", 14);
    txt稅藉編號 = 文字框(this, "txt稅藉編號", 14);
    txt公司簡稱 = 文字框(this, "txt公司簡稱", 14);
    txt系統設定 = 文字框(this, "txt系統設定", 60);
    struct 列 {
        const char* 標題;
        QLineEdit* 框;
    } 列表[] = {{"公司名稱:", txt公司名稱}, {"啟用日期:", txt啟用日期}, {"請款名稱:", txt請款名稱},
                {"公司地址:", txt公司地址}, {"電　　話:", txt電話},     {"傳　　真:", txt傳真},
                {"統一編號:", txt統一編號}, {"稅籍編號:", txt稅藉編號}, {"公司簡稱:", txt公司簡稱},
                {"系統設定:", txt系統設定}};
    int r = 0;
    for (const 列& l : 列表) {
        auto* 標 = new QLabel(QString::fromUtf8(l.標題), this);
        標->setBuddy(l.框);
        表->addWidget(標, r, 0);
        表->addWidget(l.框, r, 1);
        ++r;
    }
    schk判斷 =
        new QCheckBox(QStringLiteral("「客戶」、「廠商」資料需判斷統一編號是否重複！"), this);
    schk判斷->setObjectName(QStringLiteral("schk判斷"));
    表->addWidget(schk判斷, r++, 0, 1, 2);
    scmd公司章 = new QPushButton(QStringLiteral("公司章"), this);
    scmd公司章->setObjectName(QStringLiteral("scmd公司章"));
    表->addWidget(scmd公司章, r++, 0, 1, 1);

    auto* 商標區 = new QVBoxLayout;
    內容->addLayout(商標區);
    商標區->addWidget(new QLabel(QStringLiteral("LOGO:"), this));
    picDst2 = new QFrame(this);
    picDst2->setObjectName(QStringLiteral("picDst2"));
    picDst2->setFrameShape(QFrame::Box);
    picDst2->setFixedSize(圖片尺寸::點轉像素(框寬), 圖片尺寸::點轉像素(框高));
    imgView2 = new QLabel(picDst2);
    imgView2->setObjectName(QStringLiteral("imgView2"));
    imgView2->setScaledContents(true);
    imgView2->hide();
    picSrc2 = new QLabel(this);
    picSrc2->setObjectName(QStringLiteral("picSrc2"));
    picSrc2->hide();
    商標區->addWidget(picDst2);
    cmdLoadPhoto = new QPushButton(QStringLiteral("指定圖檔"), this);
    cmdLoadPhoto->setObjectName(QStringLiteral("cmdLoadPhoto"));
    cmdClear = new QPushButton(QStringLiteral("清除內容"), this);
    cmdClear->setObjectName(QStringLiteral("cmdClear"));
    cmdDetail = new QPushButton(QStringLiteral("詳細檢視"), this);
    cmdDetail->setObjectName(QStringLiteral("cmdDetail"));
    auto* 鈕列 = new QHBoxLayout;
    鈕列->addWidget(cmdLoadPhoto);
    鈕列->addWidget(cmdClear);
    鈕列->addWidget(cmdDetail);
    商標區->addLayout(鈕列);
    商標區->addStretch(1);

    QWidget* 次序[] = {txt公司名稱, txt啟用日期,  txt請款名稱, txt公司地址, txt電話,
                       txt傳真,     txt統一編號,  txt稅藉編號, txt公司簡稱, schk判斷,
                       scmd公司章,  cmdLoadPhoto, cmdClear,    cmdDetail};
    for (size_t i = 0; i + 1 < std::size(次序); ++i) setTabOrder(次序[i], 次序[i + 1]);

    connect(離開鈕, &QAction::triggered, this, [this] {
        略過詢問_ = true;
        close();
    });
    connect(儲存鈕, &QAction::triggered, this, [this] { 儲存公司基本資料(); });
    connect(cmdLoadPhoto, &QPushButton::clicked, this, &frm公司基本資料::選擇圖檔);
    connect(cmdClear, &QPushButton::clicked, this, &frm公司基本資料::清除商標);
    connect(cmdDetail, &QPushButton::clicked, this, &frm公司基本資料::詳細檢視);
    connect(scmd公司章, &QPushButton::clicked, this, [this] {
        frm公司章 章(this);
        章.exec();
    });

    // The form sees the keys before its controls; every text box selects its
    // text on focus, and the credit-line box takes the credit line on focus.
    for (QWidget* w : findChildren<QWidget*>()) w->installEventFilter(this);
    installEventFilter(this);
    安裝畫面選取全文(this);
    欄位唯讀(txt系統設定);
    txt系統設定->setFocusPolicy(Qt::ClickFocus);

    // Load: centred and cleared; the row is read at the first activation.
    adjustSize();
    畫面置中(this);
    清除畫面(this);
}

bool frm公司基本資料::event(QEvent* e) {
    if (e->type() == QEvent::WindowActivate) {
        const bool r = QWidget::event(e);
        工作檔_ = 工作檔路徑();
        if (首次啟用_) {
            首次啟用_ = false;
            setEnabled(false);
            讀取公司基本資料();
            setEnabled(true);
        }
        return r;
    }
    return QWidget::event(e);
}

void frm公司基本資料::讀取公司基本資料() {
    if (工作檔_.isEmpty()) 工作檔_ = 工作檔路徑();
    清除畫面(this);
    欄位唯讀(txt系統設定);
    std::optional<公司資料::記錄> r;
    try {
        忙碌游標 游標;
        r = 公司資料::讀取(g().g連線字串);
    } catch (const 資料庫錯誤& e) {
        顯示訊息(e.訊息(), 訊息按鈕::確定, 訊息圖示::錯誤, QStringLiteral("取得公司基本資料錯誤"),
                 this);
        return;
    }
    未寫出商標_.reset();
    if (r) {
        txt公司名稱->setText(r->公司名稱);
        txt請款名稱->setText(r->請款名稱);
        txt公司地址->setText(r->公司地址);
        txt電話->setText(r->電話);
        txt傳真->setText(r->傳真);
        txt統一編號->setText(r->統一編號);
        txt稅藉編號->setText(r->稅藉編號);
        txt公司簡稱->setText(r->公司簡稱);
        txt啟用日期->setText(r->啟用日期);
        txt系統設定->setText(r->系統設定);
        schk判斷->setChecked(r->判斷 == QLatin1String("1"));
        if (r->商標) {
            有商標_ = !r->商標->isEmpty();
            QFile f(工作檔_);
            const bool 已寫出 = f.open(QIODevice::WriteOnly | QIODevice::Truncate) &&
                                f.write(*r->商標) == r->商標->size();
            f.close();
            圖片來源_ = 工作檔_;
            if (已寫出 || !有商標_) {
                顯示商標();
            } else {
                // The stored logo is kept for the next save rather than lost
                // because its work file could not be written.
                未寫出商標_ = *r->商標;
                imgView2->hide();
                顯示訊息(QStringLiteral("無法寫入商標工作檔: ") + 工作檔_, 訊息按鈕::確定,
                         訊息圖示::錯誤, QStringLiteral("取得公司基本資料錯誤"), this);
            }
        } else {
            有商標_ = false;
            imgView2->hide();
        }
    } else {
        有商標_ = false;
        imgView2->hide();
    }
    txt公司名稱->setFocus();
    txt公司名稱->selectAll();
}

bool frm公司基本資料::顯示商標() {
    if (!有商標_) {
        imgView2->hide();
        return false;
    }
    imgView2->hide();
    圖片尺寸::載入結果 圖 = 圖片尺寸::載入圖片(圖片來源_);
    if (!圖.成功()) return false;
    picSrc2->setPixmap(QPixmap::fromImage(圖.圖片));
    const QSize n = 圖片尺寸::自然尺寸(圖.圖片);
    const QRect 位置 = 圖片尺寸::置中縮放(n.width(), n.height(), 框寬, 框高);
    imgView2->setGeometry(圖片尺寸::點轉像素(位置.x()), 圖片尺寸::點轉像素(位置.y()),
                          圖片尺寸::點轉像素(位置.width()), 圖片尺寸::點轉像素(位置.height()));
    imgView2->setPixmap(QPixmap::fromImage(圖.圖片));
    imgView2->show();
    return true;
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
    const QString 暫存 = 工作檔_ + QStringLiteral(".new");
    QFile::remove(暫存);
    bool 已複製 = 複製為工作檔(路徑, 暫存);
    if (已複製) {
        QFile::remove(工作檔_);
        已複製 = QFile::rename(暫存, 工作檔_);
    }
    if (!已複製) {
        QFile::remove(暫存);
        顯示訊息(QStringLiteral("無法複製圖檔: ") + 路徑, 訊息按鈕::確定, 訊息圖示::驚嘆,
                 QStringLiteral("無法載入圖檔"), this);
        return false;
    }
    圖片來源_ = 路徑;
    有商標_ = true;
    未寫出商標_.reset();
    顯示商標();
    return true;
}

void frm公司基本資料::清除商標() {
    imgView2->hide();
    有商標_ = false;
    未寫出商標_.reset();
}

void frm公司基本資料::詳細檢視() {
    if (!有商標_) return;
    frmPhotoView v(this);
    v.mstrPictureName = 工作檔_;
    v.exec();
}

bool frm公司基本資料::儲存公司基本資料() {
    公司資料::記錄 r;
    r.公司名稱 = txt公司名稱->text();
    r.請款名稱 = txt請款名稱->text();
    r.公司地址 = txt公司地址->text();
    r.電話 = txt電話->text();
    r.傳真 = txt傳真->text();
    r.統一編號 = txt統一編號->text();
    r.稅藉編號 = txt稅藉編號->text();
    r.公司簡稱 = txt公司簡稱->text();
    r.啟用日期 = txt啟用日期->text();
    r.系統設定 = txt系統設定->text();
    r.判斷 = schk判斷->isChecked() ? QStringLiteral("1") : QStringLiteral("0");
    r.商標 = 未寫出商標_ && 有商標_ ? 未寫出商標_ : 公司資料::儲存用商標(有商標_, 工作檔_);
    try {
        忙碌游標 游標;
        公司資料::儲存(g().g連線字串, r);
    } catch (const 資料庫錯誤& e) {
        顯示訊息(e.訊息(), 訊息按鈕::確定, 訊息圖示::錯誤, QStringLiteral("儲存錯誤"), this);
        return false;
    }
    顯示訊息(QStringLiteral("資料儲存完畢!"), 訊息按鈕::確定, 訊息圖示::資訊,
             QStringLiteral("資料儲存"), this);
    return true;
}

bool frm公司基本資料::詢問離開() {
    return 顯示訊息(QStringLiteral("確定離開公司基本資料嗎？"), 訊息按鈕::是否, 訊息圖示::詢問,
                    QStringLiteral("Tallyforge"), this) == 訊息回答::是;
}

bool frm公司基本資料::eventFilter(QObject* o, QEvent* e) {
    if (e->type() == QEvent::FocusIn && o == txt系統設定) {
        txt系統設定->setText(公司資料::信用文字());
        txt系統設定->selectAll();
    } else if (e->type() == QEvent::KeyPress) {
        auto* k = static_cast<QKeyEvent*>(e);
        switch (k->key()) {
            case Qt::Key_Return:
            case Qt::Key_Enter:
                if (k->modifiers() & (Qt::ControlModifier | Qt::AltModifier)) break;
                if (o == txt公司名稱) txt請款名稱->setText(txt公司名稱->text());
                focusNextChild();
                return true;
            case Qt::Key_F8:
                儲存公司基本資料();
                return true;
            case Qt::Key_Escape:
                if (詢問離開()) {
                    略過詢問_ = true;
                    close();
                }
                return true;
            default:
                break;
        }
    }
    return QWidget::eventFilter(o, e);
}

void frm公司基本資料::closeEvent(QCloseEvent* e) {
    if (!略過詢問_ && !詢問離開()) {
        e->ignore();
        return;
    }
    略過詢問_ = false;
    e->accept();
}
