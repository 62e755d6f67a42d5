#include "platform/spreadsheet/Excel讀取.h"

#include <freexl.h>
#include <zip.h>

#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QXmlStreamReader>
#include <cmath>

#include "platform/reporting/輸出格式.h"

namespace {

constexpr int 最大列 = 1048576;
constexpr int 最大欄 = 16384;
constexpr qint64 最大部件位元組 = 256LL * 1024 * 1024;  // one XML part of the container
constexpr qint64 最大儲存格數 = 20'000'000;

Excel讀取結果 失敗(const QString& 原因) {
    Excel讀取結果 r;
    r.錯誤 = 原因;
    return r;
}

}  // namespace

void Excel讀取工作表::設定(int 列, int 欄, Excel讀取儲存格 格) {
    儲存格_.insert(鍵(列, 欄), std::move(格));
    列數_ = qMax(列數_, 列);
    欄數_ = qMax(欄數_, 欄);
}

QString Excel讀取工作表::文字(int 列, int 欄) const { return 儲存格_.value(鍵(列, 欄)).文字; }

QVariant Excel讀取工作表::值(int 列, int 欄) const { return 儲存格_.value(鍵(列, 欄)).值; }

bool 是Excel跳脫序列(const QString& 文字, int 位置) {
    if (位置 < 0 || 位置 + 6 >= 文字.size() || 文字[位置] != QLatin1Char('_') ||
        文字[位置 + 1] != QLatin1Char('x') || 文字[位置 + 6] != QLatin1Char('_'))
        return false;
    for (int i = 位置 + 2; i < 位置 + 6; ++i) {
        const ushort u = 文字[i].unicode();
        if (!((u >= '0' && u <= '9') || (u >= 'a' && u <= 'f') || (u >= 'A' && u <= 'F')))
            return false;
    }
    return true;
}

QString 還原Excel跳脫(const QString& 文字) {
    if (!文字.contains(QLatin1String("_x"))) return 文字;
    QString 結果;
    結果.reserve(文字.size());
    for (int i = 0; i < 文字.size(); ++i) {
        if (是Excel跳脫序列(文字, i)) {
            結果 += QChar(static_cast<ushort>(文字.mid(i + 2, 4).toUShort(nullptr, 16)));
            i += 6;
        } else {
            結果 += 文字[i];
        }
    }
    return 結果;
}

// ---------------------------------------------------------------- .xlsx

namespace {

class 壓縮檔 {
  public:
    explicit 壓縮檔(const QString& 路徑) {
        int 錯誤碼 = 0;
        檔_ = zip_open(QFile::encodeName(路徑).constData(), ZIP_RDONLY | ZIP_CHECKCONS, &錯誤碼);
        if (!檔_) {
            zip_error_t e;
            zip_error_init_with_code(&e, 錯誤碼);
            錯誤_ = QString::fromUtf8(zip_error_strerror(&e));
            zip_error_fini(&e);
        }
    }
    ~壓縮檔() {
        if (檔_) zip_discard(檔_);
    }
    壓縮檔(const 壓縮檔&) = delete;
    壓縮檔& operator=(const 壓縮檔&) = delete;

    bool 開啟() const { return 檔_ != nullptr; }
    QString 錯誤() const { return 錯誤_; }
    bool 有(const QString& 名稱) const {
        return 檔_ && zip_name_locate(檔_, 名稱.toUtf8().constData(), 0) >= 0;
    }

    // The whole part, or false with a reason (missing, too large, damaged).
    bool 讀取(const QString& 名稱, QByteArray* 內容) {
        const zip_int64_t 索引 = zip_name_locate(檔_, 名稱.toUtf8().constData(), 0);
        if (索引 < 0) {
            錯誤_ = QStringLiteral("缺少 %1").arg(名稱);
            return false;
        }
        zip_stat_t 資訊;
        zip_stat_init(&資訊);
        if (zip_stat_index(檔_, 索引, 0, &資訊) != 0 || !(資訊.valid & ZIP_STAT_SIZE)) {
            錯誤_ = QStringLiteral("無法讀取 %1").arg(名稱);
            return false;
        }
        if (static_cast<qint64>(資訊.size) > 最大部件位元組) {
            錯誤_ = QStringLiteral("%1 過大").arg(名稱);
            return false;
        }
        zip_file_t* f = zip_fopen_index(檔_, 索引, 0);
        if (!f) {
            錯誤_ =
                QStringLiteral("無法開啟 %1：%2").arg(名稱, QString::fromUtf8(zip_strerror(檔_)));
            return false;
        }
        內容->resize(static_cast<qsizetype>(資訊.size));
        qint64 已讀 = 0;
        bool 成功 = true;
        while (已讀 < static_cast<qint64>(資訊.size)) {
            const zip_int64_t n = zip_fread(f, 內容->data() + 已讀, 資訊.size - 已讀);
            if (n <= 0) {
                成功 = false;
                break;
            }
            已讀 += n;
        }
        if (!成功)
            錯誤_ =
                QStringLiteral("%1 已損壞：%2").arg(名稱, QString::fromUtf8(zip_file_strerror(f)));
        zip_fclose(f);
        return 成功;
    }

  private:
    zip_t* 檔_ = nullptr;
    QString 錯誤_;
};

// "AB12" -> column 28, row 12.
bool 解析儲存格位址(QStringView 位址, int* 列, int* 欄) {
    int i = 0, c = 0, r = 0;
    while (i < 位址.size() && 位址[i].isLetter() && 位址[i].unicode() < 128) {
        c = c * 26 + (位址[i].toUpper().unicode() - 'A' + 1);
        if (c > 最大欄) return false;
        ++i;
    }
    const int 字母 = i;
    while (i < 位址.size() && 位址[i].isDigit() && 位址[i].unicode() < 128) {
        r = r * 10 + (位址[i].unicode() - '0');
        if (r > 最大列) return false;
        ++i;
    }
    if (字母 == 0 || i == 字母 || i != 位址.size() || r < 1) return false;
    *列 = r;
    *欄 = c;
    return true;
}

QString 相對路徑(const QString& 目標) {
    QString t = 目標;
    if (t.startsWith(QLatin1Char('/'))) return t.mid(1);
    if (t.startsWith(QStringLiteral("../"))) return t.mid(3);
    return QStringLiteral("xl/") + t;
}

// The text of a shared string or an inline string: its <t> elements, without
// the phonetic runs (<rPh>).
QString 讀字串項(QXmlStreamReader& x, const QString& 結束元素) {
    QString 文字;
    int 注音深度 = 0;
    while (!x.atEnd()) {
        x.readNext();
        if (x.isStartElement()) {
            if (x.name() == QLatin1String("rPh")) ++注音深度;
            if (x.name() == QLatin1String("t") && 注音深度 == 0) 文字 += x.readElementText();
        } else if (x.isEndElement()) {
            if (x.name() == QLatin1String("rPh")) --注音深度;
            if (x.name() == 結束元素) break;
        }
    }
    return 還原Excel跳脫(文字);
}

struct 活頁簿資訊 {
    QVector<QPair<QString, QString>> 工作表;  // name, part
    QStringList 共用字串;
    QVector<QString> 樣式格式;  // format code per cell style (cellXfs)
    bool 日期1904 = false;
};

bool 解析XML錯誤(const QXmlStreamReader& x, const QString& 部件, QString* 錯誤) {
    if (!x.hasError()) return false;
    *錯誤 = QStringLiteral("%1 格式錯誤（第 %2 行）：%3")
                .arg(部件)
                .arg(x.lineNumber())
                .arg(x.errorString());
    return true;
}

bool 讀活頁簿(壓縮檔& 檔, 活頁簿資訊* 資訊, QString* 錯誤) {
    QByteArray 內容;
    if (!檔.讀取(QStringLiteral("xl/workbook.xml"), &內容)) return *錯誤 = 檔.錯誤(), false;
    QVector<QPair<QString, QString>> 表與關聯;
    {
        QXmlStreamReader x(內容);
        while (!x.atEnd()) {
            x.readNext();
            if (!x.isStartElement()) continue;
            if (x.name() == QLatin1String("workbookPr")) {
                const auto v = x.attributes().value(QLatin1String("date1904"));
                資訊->日期1904 = v == QLatin1String("1") || v == QLatin1String("true");
            } else if (x.name() == QLatin1String("sheet")) {
                QString 關聯;
                for (const QXmlStreamAttribute& a : x.attributes())
                    if (a.name() == QLatin1String("id")) 關聯 = a.value().toString();
                表與關聯.push_back({x.attributes().value(QLatin1String("name")).toString(), 關聯});
            }
        }
        if (解析XML錯誤(x, QStringLiteral("workbook.xml"), 錯誤)) return false;
    }
    QHash<QString, QString> 目標;
    if (!檔.讀取(QStringLiteral("xl/_rels/workbook.xml.rels"), &內容))
        return *錯誤 = 檔.錯誤(), false;
    {
        QXmlStreamReader x(內容);
        while (!x.atEnd()) {
            x.readNext();
            if (x.isStartElement() && x.name() == QLatin1String("Relationship"))
                目標.insert(x.attributes().value(QLatin1String("Id")).toString(),
                            x.attributes().value(QLatin1String("Target")).toString());
        }
        if (解析XML錯誤(x, QStringLiteral("workbook.xml.rels"), 錯誤)) return false;
    }
    for (const auto& [名稱, 關聯] : 表與關聯) {
        if (!目標.contains(關聯))
            return *錯誤 = QStringLiteral("工作表「%1」找不到內容").arg(名稱), false;
        資訊->工作表.push_back({名稱, 相對路徑(目標.value(關聯))});
    }
    if (資訊->工作表.isEmpty()) return *錯誤 = QStringLiteral("活頁簿沒有工作表"), false;

    if (檔.有(QStringLiteral("xl/sharedStrings.xml"))) {
        if (!檔.讀取(QStringLiteral("xl/sharedStrings.xml"), &內容))
            return *錯誤 = 檔.錯誤(), false;
        QXmlStreamReader x(內容);
        while (!x.atEnd()) {
            x.readNext();
            if (x.isStartElement() && x.name() == QLatin1String("si"))
                資訊->共用字串 << 讀字串項(x, QStringLiteral("si"));
        }
        if (解析XML錯誤(x, QStringLiteral("sharedStrings.xml"), 錯誤)) return false;
    }
    if (檔.有(QStringLiteral("xl/styles.xml"))) {
        if (!檔.讀取(QStringLiteral("xl/styles.xml"), &內容)) return *錯誤 = 檔.錯誤(), false;
        QXmlStreamReader x(內容);
        QHash<int, QString> 自訂;
        bool 在格式區 = false;
        while (!x.atEnd()) {
            x.readNext();
            if (x.isStartElement()) {
                if (x.name() == QLatin1String("numFmt"))
                    自訂.insert(x.attributes().value(QLatin1String("numFmtId")).toInt(),
                                x.attributes().value(QLatin1String("formatCode")).toString());
                else if (x.name() == QLatin1String("cellXfs"))
                    在格式區 = true;
                else if (x.name() == QLatin1String("xf") && 在格式區) {
                    const int 編號 = x.attributes().value(QLatin1String("numFmtId")).toInt();
                    資訊->樣式格式 << 自訂.value(編號, Excel內建格式(編號));
                }
            } else if (x.isEndElement() && x.name() == QLatin1String("cellXfs")) {
                在格式區 = false;
            }
        }
        if (解析XML錯誤(x, QStringLiteral("styles.xml"), 錯誤)) return false;
    }
    return true;
}

bool 讀工作表(壓縮檔& 檔, const 活頁簿資訊& 資訊, const QString& 部件, Excel讀取工作表* 表,
              qint64* 總數, QString* 錯誤) {
    QByteArray 內容;
    if (!檔.讀取(部件, &內容)) return *錯誤 = 檔.錯誤(), false;
    QXmlStreamReader x(內容);
    int 列 = 0, 下一欄 = 1;
    while (!x.atEnd()) {
        x.readNext();
        if (!x.isStartElement()) continue;
        if (x.name() == QLatin1String("row")) {
            const auto r = x.attributes().value(QLatin1String("r"));
            列 = r.isEmpty() ? 列 + 1 : r.toInt();
            if (列 < 1 || 列 > 最大列)
                return *錯誤 = QStringLiteral("%1 的列號無效").arg(部件), false;
            下一欄 = 1;
            continue;
        }
        if (x.name() != QLatin1String("c")) continue;
        int 格列 = 列, 格欄 = 下一欄;
        const auto 位址 = x.attributes().value(QLatin1String("r"));
        if (!位址.isEmpty() && !解析儲存格位址(位址, &格列, &格欄))
            return *錯誤 = QStringLiteral("%1 的儲存格位址無效：%2").arg(部件, 位址.toString()),
                   false;
        if (格列 < 1 || 格欄 < 1 || 格欄 > 最大欄)
            return *錯誤 = QStringLiteral("%1 的儲存格位置無效").arg(部件), false;
        下一欄 = 格欄 + 1;
        const QString 型別 = x.attributes().value(QLatin1String("t")).toString();
        const int 樣式 = x.attributes().value(QLatin1String("s")).toInt();
        QString 值文字;
        bool 有值 = false;
        QString 內嵌;
        bool 有內嵌 = false;
        while (!x.atEnd()) {
            x.readNext();
            if (x.isStartElement()) {
                if (x.name() == QLatin1String("v")) {
                    值文字 = x.readElementText();
                    有值 = true;
                } else if (x.name() == QLatin1String("is")) {
                    內嵌 = 讀字串項(x, QStringLiteral("is"));
                    有內嵌 = true;
                }
            } else if (x.isEndElement() && x.name() == QLatin1String("c")) {
                break;
            }
        }
        if (x.hasError()) break;
        Excel讀取儲存格 格;
        if (型別 == QLatin1String("s")) {
            bool ok = false;
            const int i = 值文字.toInt(&ok);
            if (!有值) continue;
            if (!ok || i < 0 || i >= 資訊.共用字串.size())
                return *錯誤 = QStringLiteral("%1 引用了不存在的共用字串").arg(部件), false;
            格.值 = 格.文字 = 資訊.共用字串[i];
        } else if (型別 == QLatin1String("inlineStr")) {
            if (!有內嵌 && !有值) continue;
            格.值 = 格.文字 = 有內嵌 ? 內嵌 : 值文字;
        } else if (型別 == QLatin1String("str") || 型別 == QLatin1String("e")) {
            if (!有值) continue;
            格.值 = 格.文字 = 值文字;
        } else if (型別 == QLatin1String("b")) {
            if (!有值) continue;
            const bool b = 值文字.trimmed() == QLatin1String("1");
            格.值 = b;
            格.文字 = b ? QStringLiteral("TRUE") : QStringLiteral("FALSE");
        } else if (型別 == QLatin1String("d")) {
            if (!有值) continue;
            const QDateTime t = QDateTime::fromString(值文字.trimmed(), Qt::ISODate);
            格.值 = t.isValid() ? QVariant(t) : QVariant(值文字);
            格.文字 = t.isValid()
                          ? t.toString(t.time() == QTime(0, 0) ? QStringLiteral("yyyy/M/d")
                                                               : QStringLiteral("yyyy/M/d HH:mm"))
                          : 值文字;
        } else {
            if (!有值) continue;
            bool ok = false;
            const double d = 值文字.trimmed().toDouble(&ok);
            if (!ok || !std::isfinite(d))
                return *錯誤 = QStringLiteral("%1 有無效的數值").arg(部件), false;
            const QString 格式碼 =
                樣式 >= 0 && 樣式 < 資訊.樣式格式.size() ? 資訊.樣式格式[樣式] : QString();
            格.文字 = Excel顯示文字(d, 格式碼, 資訊.日期1904);
            if (Excel是日期格式(格式碼)) {
                const QDateTime 基準 = 資訊.日期1904 ? QDateTime(QDate(1904, 1, 1), QTime(0, 0))
                                                     : QDateTime(QDate(1899, 12, 30), QTime(0, 0));
                格.值 = 基準.addMSecs(static_cast<qint64>(std::llround(d * 86400000.0)));
            } else {
                格.值 = d;
            }
        }
        if (++*總數 > 最大儲存格數) return *錯誤 = QStringLiteral("活頁簿過大"), false;
        表->設定(格列, 格欄, std::move(格));
    }
    return !解析XML錯誤(x, 部件, 錯誤);
}

}  // namespace

Excel讀取結果 讀取xlsx(const QString& 路徑) {
    壓縮檔 檔(路徑);
    if (!檔.開啟()) return 失敗(QStringLiteral("不是有效的 Excel 檔（%1）").arg(檔.錯誤()));
    活頁簿資訊 資訊;
    QString 錯誤;
    if (!讀活頁簿(檔, &資訊, &錯誤)) return 失敗(錯誤);
    Excel讀取結果 結果;
    qint64 總數 = 0;
    for (const auto& [名稱, 部件] : 資訊.工作表) {
        Excel讀取工作表 表;
        表.名稱 = 名稱;
        if (!讀工作表(檔, 資訊, 部件, &表, &總數, &錯誤)) return 失敗(錯誤);
        結果.工作表.push_back(std::move(表));
    }
    結果.成功 = true;
    return 結果;
}

// ---------------------------------------------------------------- .xls

namespace {

class FreeXL檔 {
  public:
    ~FreeXL檔() {
        if (h) freexl_close(h);
    }
    const void* h = nullptr;
};

QString FreeXL錯誤(int 碼) {
    switch (碼) {
        case FREEXL_FILE_NOT_FOUND:
            return QStringLiteral("找不到檔案");
        case FREEXL_INSUFFICIENT_MEMORY:
            return QStringLiteral("記憶體不足");
        case FREEXL_BIFF_ILLEGAL_SHEET_INDEX:
            return QStringLiteral("工作表編號無效");
        case FREEXL_BIFF_WORKBOOK_NOT_FOUND:
            return QStringLiteral("檔案中沒有活頁簿");
        default:
            return QStringLiteral("檔案已損壞或不是 Excel 檔（代碼 %1）").arg(碼);
    }
}

}  // namespace

Excel讀取結果 讀取xls(const QString& 路徑) {
    FreeXL檔 檔;
    int r = freexl_open(QFile::encodeName(路徑).constData(), &檔.h);
    if (r != FREEXL_OK) {
        檔.h = nullptr;
        return 失敗(FreeXL錯誤(r));
    }
    unsigned int 密碼 = 0;
    if (freexl_get_info(檔.h, FREEXL_BIFF_PASSWORD, &密碼) == FREEXL_OK &&
        密碼 == FREEXL_BIFF_OBFUSCATED)
        return 失敗(QStringLiteral("檔案有密碼保護"));
    unsigned int 表數 = 0;
    if ((r = freexl_get_info(檔.h, FREEXL_BIFF_SHEET_COUNT, &表數)) != FREEXL_OK)
        return 失敗(FreeXL錯誤(r));
    Excel讀取結果 結果;
    qint64 總數 = 0;
    for (unsigned short i = 0; i < 表數; ++i) {
        Excel讀取工作表 表;
        const char* 名稱 = nullptr;
        if ((r = freexl_get_worksheet_name(檔.h, i, &名稱)) != FREEXL_OK)
            return 失敗(FreeXL錯誤(r));
        表.名稱 = 名稱 ? QString::fromUtf8(名稱) : QString();
        if ((r = freexl_select_active_worksheet(檔.h, i)) != FREEXL_OK) return 失敗(FreeXL錯誤(r));
        unsigned int 列數 = 0;
        unsigned short 欄數 = 0;
        if ((r = freexl_worksheet_dimensions(檔.h, &列數, &欄數)) != FREEXL_OK)
            return 失敗(FreeXL錯誤(r));
        if (static_cast<qint64>(列數) * 欄數 + 總數 > 最大儲存格數)
            return 失敗(QStringLiteral("活頁簿過大"));
        for (unsigned int 列 = 0; 列 < 列數; ++列) {
            for (unsigned short 欄 = 0; 欄 < 欄數; ++欄) {
                FreeXL_CellValue 值;
                if ((r = freexl_get_cell_value(檔.h, 列, 欄, &值)) != FREEXL_OK)
                    return 失敗(FreeXL錯誤(r));
                Excel讀取儲存格 格;
                switch (值.type) {
                    case FREEXL_CELL_INT:
                        格.值 = static_cast<double>(值.value.int_value);
                        格.文字 = QString::number(值.value.int_value);
                        break;
                    case FREEXL_CELL_DOUBLE:
                        格.值 = 值.value.double_value;
                        格.文字 = Excel顯示文字(值.value.double_value, QString());
                        break;
                    case FREEXL_CELL_TEXT:
                    case FREEXL_CELL_SST_TEXT:
                        格.值 = 格.文字 =
                            QString::fromUtf8(值.value.text_value ? 值.value.text_value : "");
                        break;
                    case FREEXL_CELL_DATE:
                    case FREEXL_CELL_DATETIME:
                    case FREEXL_CELL_TIME: {
                        const QString 原文 =
                            QString::fromUtf8(值.value.text_value ? 值.value.text_value : "");
                        QDateTime t;
                        if (值.type == FREEXL_CELL_DATE)
                            t = QDateTime(QDate::fromString(原文, QStringLiteral("yyyy-MM-dd")),
                                          QTime(0, 0));
                        else if (值.type == FREEXL_CELL_DATETIME)
                            t = QDateTime::fromString(原文, QStringLiteral("yyyy-MM-dd HH:mm:ss"));
                        格.值 = t.isValid() ? QVariant(t) : QVariant(原文);
                        if (值.type == FREEXL_CELL_TIME)
                            格.文字 = 原文;
                        else if (t.isValid())
                            格.文字 = t.toString(值.type == FREEXL_CELL_DATE
                                                     ? QStringLiteral("yyyy/M/d")
                                                     : QStringLiteral("yyyy/M/d HH:mm:ss"));
                        else
                            格.文字 = 原文;
                        break;
                    }
                    default:
                        continue;
                }
                ++總數;
                表.設定(static_cast<int>(列) + 1, 欄 + 1, std::move(格));
            }
        }
        結果.工作表.push_back(std::move(表));
    }
    結果.成功 = true;
    return 結果;
}

Excel讀取結果 讀取Excel檔(const QString& 路徑) {
    QFile 檔(路徑);
    if (!QFileInfo::exists(路徑)) return 失敗(QStringLiteral("找不到檔案：%1").arg(路徑));
    if (!檔.open(QIODevice::ReadOnly))
        return 失敗(QStringLiteral("無法開啟檔案：%1").arg(檔.errorString()));
    const QByteArray 開頭 = 檔.read(8);
    檔.close();
    if (開頭.startsWith("PK")) return 讀取xlsx(路徑);
    if (開頭 == QByteArray::fromHex("D0CF11E0A1B11AE1")) return 讀取xls(路徑);
    return 失敗(QStringLiteral("不是 Excel 檔"));
}
