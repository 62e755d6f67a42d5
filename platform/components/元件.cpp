#include "platform/components/元件.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLibrary>

namespace 元件 {
namespace {

using 元件::HRESULT;

void 設定錯誤(QString* 錯誤, const QString& 文字) {
    if (錯誤) *錯誤 = 文字;
}

void* 失敗(QString* 錯誤, const QString& progId, const QString& 原因) {
    設定錯誤(錯誤, QStringLiteral("無法建立元件「%1」：%2").arg(progId, 原因));
    return nullptr;
}

}  // namespace

QString 註冊的程式庫(const QString& 程式資料夾, const QString& progId) {
    QFile 檔案(QDir(程式資料夾).filePath(QString::fromLatin1(元件::kRegistrationFileName)));
    if (!檔案.open(QIODevice::ReadOnly)) return {};
    while (!檔案.atEnd()) {
        QString 行 = QString::fromUtf8(檔案.readLine());
        while (行.endsWith(QLatin1Char('\n')) || 行.endsWith(QLatin1Char('\r'))) 行.chop(1);
        const qsizetype tab = 行.indexOf(QLatin1Char('\t'));
        if (tab <= 0) continue;
        if (行.left(tab).compare(progId, Qt::CaseInsensitive) != 0) continue;
        const QString 路徑 = 行.mid(tab + 1);
        if (路徑.isEmpty()) continue;
        return QDir(程式資料夾).absoluteFilePath(路徑);
    }
    return {};
}

void* 建立物件(const QString& 程式資料夾, const QString& progId, const char* iid, QString* 錯誤) {
    const QString 程式庫 = 註冊的程式庫(程式資料夾, progId);
    if (程式庫.isEmpty()) return 失敗(錯誤, progId, QStringLiteral("元件未註冊。"));
    if (!QFileInfo(程式庫).isFile())
        return 失敗(錯誤, progId, QStringLiteral("找不到元件程式庫「%1」。").arg(程式庫));

    QLibrary 載入(程式庫);
    if (!載入.load())
        return 失敗(
            錯誤, progId,
            QStringLiteral("無法載入元件程式庫「%1」（%2）。").arg(程式庫, 載入.errorString()));
    auto 取得類別工廠 =
        reinterpret_cast<元件::DllGetClassObjectFunc>(載入.resolve("DllGetClassObject"));
    if (!取得類別工廠) {
        載入.unload();
        return 失敗(錯誤, progId, QStringLiteral("「%1」不是元件程式庫。").arg(程式庫));
    }

    const QByteArray 類別 = progId.toUtf8();
    void* 工廠指標 = nullptr;
    if (取得類別工廠(類別.constData(), 元件::IID_IClassFactory, &工廠指標) != 元件::S_OK ||
        !工廠指標)
        return 失敗(錯誤, progId, QStringLiteral("元件程式庫「%1」不提供此類別。").arg(程式庫));
    指標<元件::IClassFactory> 工廠(static_cast<元件::IClassFactory*>(工廠指標));

    void* 物件 = nullptr;
    const HRESULT hr = 工廠->CreateInstance(iid, &物件);
    if (hr == 元件::E_NOINTERFACE)
        return 失敗(錯誤, progId, QStringLiteral("元件不支援所要求的介面。"));
    if (hr != 元件::S_OK || !物件)
        return 失敗(錯誤, progId,
                    QStringLiteral("元件無法建立物件（0x%1）。")
                        .arg(static_cast<quint32>(hr), 8, 16, QLatin1Char('0')));
    設定錯誤(錯誤, {});
    return 物件;
}

}  // namespace 元件
