#pragma once
// How the stress run reads a service's refusal: the reason it is counted
// under, the lock that explains it, and the two kinds that fail the run
// instead of being counted.
//
//   if (拒絕理由::號碼用完(訊息) || 拒絕理由::引擎原文(訊息)) fail();
//   else ++計數[拒絕理由::理由(訊息)];
//   if (!拒絕理由::可解釋(拒絕理由::鎖(訊息), 這種工作的鎖)) violation();

#include <QRegularExpression>
#include <QString>
#include <QStringList>
#include <initializer_list>

namespace 拒絕理由 {

// The text with the numbers it names (slips, cheques, invoices, amounts)
// put as "#", so one reason counts once whatever it names.
inline QString 理由(QString 訊息) {
    static const QRegularExpression 號(QStringLiteral("-?[A-Za-z]{0,3}[0-9][0-9A-Za-z.-]*"));
    訊息.replace(號, QStringLiteral("#"));
    return 訊息.simplified();
}

// The engine's own text (English words), which no refusal of the program
// shows: a failure the service let through as it came.
inline bool 引擎原文(const QString& 訊息) {
    static const QRegularExpression 英(QStringLiteral("[A-Za-z]{2,}\\s+[A-Za-z]{2,}"));
    return 訊息.contains(英);
}

// A number series used up: the run would go on saving nothing of that kind.
inline bool 號碼用完(const QString& 訊息) {
    return 訊息.contains(QStringLiteral("用完")) || 訊息.contains(QStringLiteral("用盡"));
}

// The lock, or the contention, a refusal's text names (read as its reason,
// the numbers it names put as "#"); "" when it names
// none, a refusal no other station's work explains (the run's own work
// handing the service what it should never refuse, or a service refusing
// what it should take):
//   收款 / 付款  a slip that receipts (payments) write off
//   兌現 / 代收  a cheque cashed, handed to the bank
//   發票        a slip invoiced already
//   連結        a stock slip that a sales or purchase slip made
//   審單        an approved voucher
//   成交        a quotation closed or converted
//   列印        a printed invoice
//   重複        a key taken: a typed number, the employee's pay slip of the date
//   異動        a record changed, taken or gone since the screen read it (a
//               slip's number taken again by another partner's slip)
//   忙碌        the file's write lock held past the busy time-out
inline QString 鎖(const QString& 訊息) {
    static const struct {
        const char16_t* 鎖;
        std::initializer_list<const char16_t*> 文字;
    } 表[] = {
        {u"收款", {u"已有相關收款資料"}},
        {u"付款", {u"已有相關付款資料"}},
        {u"兌現", {u"已兌現", u"已於 # 兌現"}},
        {u"代收", {u"已代收", u"已由代收單 # 代收"}},
        {u"發票", {u"已開立發票"}},
        {u"連結", {u"系統自動產生"}},
        {u"審單", {u"已審單"}},
        {u"成交", {u"已成交", u"已轉銷貨單"}},
        {u"列印", {u"已列印"}},
        {u"重複", {u"單號重複", u"單號或序號重複", u"員工重複"}},
        {u"異動",
         {u"已被其他使用者異動", u"已被其他使用者刪除", u"已不存在", u"不存在, 不可開立發票",
          u"超過未收金額", u"超過未付金額", u"不是此客戶的單據", u"不是此廠商的單據"}},
        {u"忙碌", {u"其他工作站使用中"}},
    };
    const QString 因 = 理由(訊息);
    for (const auto& e : 表)
        for (const char16_t* t : e.文字)
            if (因.contains(QString::fromUtf16(t))) return QString::fromUtf16(e.鎖);
    return {};
}

// Whether the lock 鎖 explains a refusal of work that can meet 可遇 (locks,
// comma-separated): the file's write lock explains any.
inline bool 可解釋(const QString& 鎖, const QString& 可遇) {
    if (鎖.isEmpty()) return false;
    return 鎖 == QStringLiteral("忙碌") || 可遇.split(QLatin1Char(',')).contains(鎖);
}

}  // namespace 拒絕理由
