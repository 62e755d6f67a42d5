#include "payroll/personnel/frm人事輔助視窗.h"

#include "core/表單交接.h"
#include "payroll/personnel/人事挑選清單.h"

namespace {

QVector<int> 只見兩欄(int 名稱寬, int 欄數) {
    QVector<int> w(欄數, 0);
    w[0] = 1400;
    w[1] = 名稱寬;
    return w;
}

挑選視窗::宣告 人事宣告() {
    挑選視窗::宣告 d;
    d.表單名稱 = QStringLiteral("frm人事輔助視窗");
    d.標題 = QStringLiteral("人事輔助視窗");
    d.寬度twips = 3690;
    d.欄寬 = 只見兩欄(1700, 人事挑選清單::員工欄位().size());
    d.查詢名稱 = QStringLiteral("取得所有員工資料");
    d.分批清單 = [](const QString& 鍵) {
        const auto& s = 交接區();
        return 人事挑選清單::員工清單查詢(
            鍵, s.g視窗模式 == QLatin1String("-9") ? s.g傳遞參數.trimmed() : QString());
    };
    return d;
}

挑選視窗::宣告 業務宣告() {
    挑選視窗::宣告 d;
    d.表單名稱 = QStringLiteral("frm業務輔助視窗_人事");
    d.標題 = QStringLiteral("員工輔助視窗");
    d.寬度twips = 3990;
    d.欄寬 = 只見兩欄(2000, 人事挑選清單::業務欄位().size());
    d.查詢名稱 = QStringLiteral("取得所有業務資料");
    d.分批清單 = 人事挑選清單::業務清單查詢;
    return d;
}

}  // namespace

frm人事輔助視窗::frm人事輔助視窗(QWidget* p) : 挑選視窗(人事宣告(), p) {}

frm業務輔助視窗_人事::frm業務輔助視窗_人事(QWidget* p) : 挑選視窗(業務宣告(), p) {}

挑選結果 開啟人事輔助視窗(const QString& 鍵, const QString& 發薪日期, QWidget* p) {
    auto& s = 交接區();
    s.gPickKey = 鍵.trimmed();
    const bool 發薪 = !發薪日期.trimmed().isEmpty();
    if (發薪) {
        s.g視窗模式 = QStringLiteral("-9");
        s.g傳遞參數 = 發薪日期.trimmed();
    }
    {
        frm人事輔助視窗 w(p);
        w.exec();
    }
    if (發薪) {
        s.g視窗模式.clear();
        s.g傳遞參數.clear();
    }
    return s.gPickRow;
}

挑選結果 開啟業務輔助視窗_人事(QWidget* p) {
    交接區().gPickKey.clear();
    {
        frm業務輔助視窗_人事 w(p);
        w.exec();
    }
    return 交接區().gPickRow;
}
