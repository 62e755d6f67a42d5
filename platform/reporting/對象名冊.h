#pragma once
// The roster family of a party master (customers, vendors): the card, the
// landscape one-line lists by the full name, the short name or both, the
// phone list and the contact list. A party declares what sets its rosters
// apart in one table (對象名冊表: the title, every layout's name, the card's
// items, the phone list's columns, the contact list's words, the selection
// and the heading values) and names each layout as one of the family:
//
//   const 對象名冊表& 客戶名冊表();
//   using rpt客戶名冊資料表_簡表1 = 對象名冊簡表<客戶名冊表, 名冊版::全銜>;
//   auto r = 建立對象名冊<客戶名冊表>("簡易報表1", "客戶簡稱");

#include <QString>
#include <QVector>
#include <array>
#include <functional>
#include <memory>

#include "platform/reporting/名冊卡片.h"
#include "platform/reporting/名冊簡表.h"

// The rosters of the family: the card, the one-line lists (by the full
// name, the short name, both), the phone list and the contact list.
enum class 名冊版 { 卡片, 全銜, 簡稱, 全部, 電話, 聯絡 };

struct 對象名冊表 {
    QString 標題;  // "客戶名冊資料表"
    QString 對象;  // "客戶": the one-line lists' headings
    // The layouts' names in the order of 名冊版: the card, the lists by full
    // name, short name and both, the phone list, the contact list.
    std::array<QString, 6> 名稱;
    名冊卡片::樣式 卡片樣式;
    QVector<名冊卡片::項> 卡片項;
    std::function<QString(const QString&)> 卡片日期;  // empty: 名冊卡片日期
    QVector<名冊簡表::欄> 電話欄;
    // The contact list's code column and its short name's caption and column
    // (the column also the choice of 名稱 that picks the short-name list).
    struct 聯絡欄 {
        QString 代號欄, 簡稱標題, 簡稱欄;
    } 聯絡;
    std::function<void(報表版面&)> 來源;  // binds the selection
    std::function<QString()> 公司名稱, 列印日期;
    std::function<QString(const QString&)> 換行;  // the contact list's e-mail
};

namespace 對象名冊 {
// The roster of a print panel's choice: 報表 "簡易報表1" (名稱 the short name's
// column: by short name; "全部": both; else by full name), "簡易報表2",
// "簡易報表3", else the card.
名冊版 選擇(const 對象名冊表& t, const QString& 報表, const QString& 名稱);
QString 名稱(const 對象名冊表& t, 名冊版 v);
名冊簡表::樣式 樣式(名冊版 v);
QVector<名冊簡表::欄> 欄(const 對象名冊表& t, 名冊版 v);
// The selection and the heading values of the table, and the contact
// list's wrapping.
void 接上(名冊簡表& r, const 對象名冊表& t, 名冊版 v);
void 接上(名冊卡片& r, const 對象名冊表& t);
}  // namespace 對象名冊

template <const 對象名冊表& (*表)()>
class 對象名冊卡片 : public 名冊卡片 {
  public:
    對象名冊卡片()
        : 名冊卡片(對象名冊::名稱(表(), 名冊版::卡片), 表().標題, 表().卡片樣式, 表().卡片項) {
        對象名冊::接上(*this, 表());
    }
};

template <const 對象名冊表& (*表)(), 名冊版 版>
class 對象名冊簡表 : public 名冊簡表 {
  public:
    對象名冊簡表()
        : 名冊簡表(對象名冊::名稱(表(), 版), 表().標題, 對象名冊::樣式(版),
                   對象名冊::欄(表(), 版)) {
        對象名冊::接上(*this, 表(), 版);
    }
};

// The layout of a print panel's choice (對象名冊::選擇).
template <const 對象名冊表& (*表)()>
std::unique_ptr<報表版面> 建立對象名冊(const QString& 報表, const QString& 名稱) {
    switch (對象名冊::選擇(表(), 報表, 名稱)) {
        case 名冊版::全銜:
            return std::make_unique<對象名冊簡表<表, 名冊版::全銜>>();
        case 名冊版::簡稱:
            return std::make_unique<對象名冊簡表<表, 名冊版::簡稱>>();
        case 名冊版::全部:
            return std::make_unique<對象名冊簡表<表, 名冊版::全部>>();
        case 名冊版::電話:
            return std::make_unique<對象名冊簡表<表, 名冊版::電話>>();
        case 名冊版::聯絡:
            return std::make_unique<對象名冊簡表<表, 名冊版::聯絡>>();
        case 名冊版::卡片:
            break;
    }
    return std::make_unique<對象名冊卡片<表>>();
}
