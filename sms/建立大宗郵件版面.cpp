#include "sms/建立大宗郵件版面.h"

#include "sms/rpt信封_橫式.h"
#include "sms/rpt信封_直式.h"
#include "sms/rpt大宗郵件明細.h"
#include "sms/rpt標籤_橫印A4.h"
#include "sms/rpt標籤_橫印xp.h"
#include "sms/rpt標籤_橫印xp1.h"
#include "sms/rpt標籤_直印A4.h"
#include "sms/rpt標籤_直印xp.h"
#include "sms/rpt標籤_直印xp1.h"

std::unique_ptr<報表版面> 建立大宗郵件版面(const 大宗郵件資料::列印值& 值, const QString& 種類) {
    const QString n = 大宗郵件資料::版面名稱(種類, 值.印表機種類);
    if (n == QStringLiteral("rpt大宗郵件明細")) return std::make_unique<rpt大宗郵件明細>(值);
    if (n == QStringLiteral("rpt信封_直式")) return std::make_unique<rpt信封_直式>(值);
    if (n == QStringLiteral("rpt信封_橫式")) return std::make_unique<rpt信封_橫式>(值);
    if (n == QStringLiteral("rpt標籤_直印xp1")) return std::make_unique<rpt標籤_直印xp1>(值);
    if (n == QStringLiteral("rpt標籤_直印A4")) return std::make_unique<rpt標籤_直印A4>(值);
    if (n == QStringLiteral("rpt標籤_直印xp")) return std::make_unique<rpt標籤_直印xp>(值);
    if (n == QStringLiteral("rpt標籤_橫印xp1")) return std::make_unique<rpt標籤_橫印xp1>(值);
    if (n == QStringLiteral("rpt標籤_橫印A4")) return std::make_unique<rpt標籤_橫印A4>(值);
    return std::make_unique<rpt標籤_橫印xp>(值);
}
