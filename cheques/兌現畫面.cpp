#include "cheques/兌現畫面.h"


namespace 兌現畫面 {

namespace {
using R = 兌現畫面列;
}  // namespace

const QVector<QString 兌現畫面列::*>& 欄(const 票據兌現設定& s) {
    static const QVector<QString R::*> 應付{&R::帳號,   &R::銀行,     &R::對象代號, &R::對象簡稱,
                                             &R::支票金額, &R::支票號碼, &R::到期日,  &R::天數,
                                             &R::兌現日,   &R::登記單號, &R::會計科目, &R::兌現單號,
                                             &R::序,       &R::修改};
    static const QVector<QString R::*> 應收{&R::帳號,     &R::銀行,     &R::對象代號, &R::對象簡稱,
                                             &R::區域,     &R::支票金額, &R::支票號碼, &R::到期日,
                                             &R::天數,     &R::兌現日,   &R::登記單號, &R::會計科目,
                                             &R::兌現單號, &R::序,       &R::修改};
    return s.有區域 ? 應收 : 應付;
}

int 欄號(const 票據兌現設定& s, QString 兌現畫面列::*成員) { return 欄(s).indexOf(成員) + 1; }

// The members a grid line and a slip line hold alike.
const QVector<std::pair<QString 兌現畫面列::*, QString 兌現明細列::*>>& 同名欄() {
    using L = 兌現明細列;
    static const QVector<std::pair<QString R::*, QString L::*>> 欄{
        {&R::銀行, &L::銀行},         {&R::對象代號, &L::對象代號}, {&R::對象簡稱, &L::對象簡稱},
        {&R::區域, &L::區域},         {&R::支票金額, &L::支票金額}, {&R::支票號碼, &L::支票號碼},
        {&R::到期日, &L::到期日},     {&R::兌現日, &L::兌現日},     {&R::登記單號, &L::登記單號},
        {&R::會計科目, &L::會計科目}, {&R::序, &L::序}};
    return 欄;
}

兌現畫面列 畫面列(const 兌現明細列& l, const QString& 帳號, const QString& 天數,
                  const QString& 兌現單號) {
    兌現畫面列 r;
    for (const auto& [畫面, 明細] : 同名欄()) r.*畫面 = l.*明細;
    r.帳號 = 帳號;
    r.天數 = 天數;
    r.兌現單號 = 兌現單號;
    r.修改 = l.修改 ? QStringLiteral("1") : QString();
    return r;
}

兌現明細列 明細列(const 兌現畫面列& r) {
    兌現明細列 l;
    for (const auto& [畫面, 明細] : 同名欄()) l.*明細 = r.*畫面;
    l.修改 = r.修改.trimmed() == QStringLiteral("1");
    return l;
}

QVector<兌現明細列> 明細(const QVector<兌現畫面列>& 列) {
    QVector<兌現明細列> out;
    for (const auto& r : 列) out << 明細列(r);
    return out;
}

}  // namespace 兌現畫面
