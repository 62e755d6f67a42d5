#include "payroll/personnel/frm人事輔助視窗.h"

#include "core/表單交接.h"
#include "payroll/personnel/人事挑選清單.h"

namespace {

// Code (1400 twips) and name shown; the other columns hidden, still returned.
挑選視窗::宣告 兩欄宣告(const char* 名稱, const char* 標題, int 寬度, int 名稱寬, int 欄數,
                        const char* 查詢名稱,
                        std::function<挑選清單::清單查詢(const QString&)> 清單) {
    挑選視窗::宣告 d;
    d.表單名稱 = QString::fromUtf8(名稱);
    d.標題 = QString::fromUtf8(標題);
    d.寬度twips = 寬度;
    d.欄寬 = QVector<int>(欄數, 0);
    d.欄寬[0] = 1400;
    d.欄寬[1] = 名稱寬;
    d.查詢名稱 = QString::fromUtf8(查詢名稱);
    d.分批清單 = std::move(清單);
    return d;
}

// Payroll mode (g視窗模式 "-9"): only those without a pay slip of g傳遞參數.
挑選清單::清單查詢 員工清單(const QString& 鍵) {
    const auto& s = 交接區();
    return 人事挑選清單::員工清單查詢(
        鍵, s.g視窗模式 == QLatin1String("-9") ? s.g傳遞參數.trimmed() : QString());
}

}  // namespace

frm人事輔助視窗::frm人事輔助視窗(QWidget* p)
    : 挑選視窗(兩欄宣告("frm人事輔助視窗", "人事輔助視窗", 3690, 1700,
                        人事挑選清單::員工欄位().size(), "取得所有員工資料", 員工清單),
               p) {}

frm業務輔助視窗_人事::frm業務輔助視窗_人事(QWidget* p)
    : 挑選視窗(
          兩欄宣告("frm業務輔助視窗_人事", "員工輔助視窗", 3990, 2000,
                   人事挑選清單::業務欄位().size(), "取得所有業務資料", 人事挑選清單::業務清單查詢),
          p) {}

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
